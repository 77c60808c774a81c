#!/usr/bin/env python3
"""Keeps the floors of the code as they are built.

Each layer includes only the layers below it:

    engine/                      engine/
    framework/                   engine/
    presentation/                engine/, framework/
    game/, services/             engine/, framework/, presentation/, game/, services/
    tools/                       engine/, framework/

and no header reaches itself again through its includes (a circle that only
#pragma once hides). Every refused include is named by file and line.
"""
import pathlib
import re
import sys

ALLOWED = {
    "engine": {"engine"},
    "framework": {"engine", "framework"},
    "presentation": {"engine", "framework", "presentation"},
    "game": {"engine", "framework", "presentation", "game", "services"},
    "services": {"engine", "framework", "presentation", "game", "services"},
    "tools": {"engine", "framework", "tools"},
}
# What a layer's include may name first; anything else (a system header
# written with quotes, a generated file) is no floor of ours.
LAYERS = set(ALLOWED) | {"app", "tests", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = ("*.h", "*.cpp")


def project_includes(path, root):
    """(line number, included path relative to the root) of each quoted include."""
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        name = match.group(1)
        beside = (path.parent / name).resolve()
        if beside.is_file() and beside.is_relative_to(root):
            yield number, beside.relative_to(root).as_posix()
        elif name.split("/", 1)[0] in LAYERS:
            yield number, name


def floor_errors(files, root):
    errors = []
    for path in files:
        layer = path.relative_to(root).parts[0]
        for number, target in project_includes(path, root):
            floor = target.split("/", 1)[0]
            if floor in LAYERS and floor not in ALLOWED[layer]:
                below = ", ".join(f"{name}/" for name in sorted(ALLOWED[layer]))
                errors.append(f"{path.relative_to(root)}:{number}: includes {target}, "
                              f"but {layer}/ may include only {below}")
    return errors


def circle_errors(files, root):
    """Every include circle among the headers, each named once."""
    graph = {}
    for path in files:
        if path.suffix == ".h":
            name = path.relative_to(root).as_posix()
            graph[name] = [(n, t) for n, t in project_includes(path, root) if t.endswith(".h")]
    errors, seen, done = [], set(), set()

    def visit(name, trail):
        if name in done or name not in graph:
            return
        trail.append(name)
        for number, target in graph[name]:
            if target in trail:
                circle = trail[trail.index(target):]
                key = frozenset(circle)
                if key not in seen:
                    seen.add(key)
                    errors.append(f"{name}:{number}: includes {target}, which includes it back "
                                  f"({' -> '.join(circle + [target])})")
            else:
                visit(target, trail)
        trail.pop()
        done.add(name)

    for name in sorted(graph):
        visit(name, [])
    return errors


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    files = sorted(f for layer in ALLOWED for pattern in SOURCES
                   for f in (root / layer).rglob(pattern))
    errors = floor_errors(files, root) + circle_errors(files, root)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
