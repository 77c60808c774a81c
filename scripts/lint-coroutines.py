#!/usr/bin/env python3
"""Refuses lambdas with by-value captures inside a co_await expression.

GCC 12 destroys such a closure twice when the coroutine suspends there (a
double free of whatever it captured). Build the lambda, or the awaiter, in a
named local first and await that. Captures by reference ([&], [&x]) and
[this] are fine: the closure then holds only pointers.
"""
import pathlib
import re
import sys

ROOTS = ["engine", "framework", "presentation", "game", "services", "app", "tools", "tests", "bench"]
INTRODUCER = re.compile(r"\[([^\[\]]*)\]\s*(\([^)]*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{")


def captures_by_value(capture_list):
    for item in (c.strip() for c in capture_list.split(",")):
        if not item or item.startswith("&") or item in ("this", "*this"):
            if item == "*this":
                return True
            continue
        return True
    return False


def statements_with_await(text):
    for match in re.finditer(r"co_await\b", text):
        start = match.start()
        depth, i = 0, start
        while i < len(text):
            ch = text[i]
            if ch in "({[":
                depth += 1
            elif ch in ")}]":
                if depth == 0:
                    break
                depth -= 1
            elif ch == ";" and depth == 0:
                break
            i += 1
        yield start, text[start:i]


def blank_comments_and_strings(text):
    """Replaces comments and string literals by spaces, keeping line breaks."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(c if c == "\n" else " " for c in text[i:j]))
            i = j
        elif text[i] == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (min(j + 1, n) - i))
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def main():
    base = pathlib.Path(__file__).resolve().parent.parent
    problems = []
    for root in ROOTS:
        for path in sorted((base / root).rglob("*")):
            if path.suffix not in (".cpp", ".h") or "build" in path.parts:
                continue
            text = blank_comments_and_strings(path.read_text(encoding="utf-8", errors="replace"))
            for start, statement in statements_with_await(text):
                for m in INTRODUCER.finditer(statement):
                    if captures_by_value(m.group(1)):
                        line = text.count("\n", 0, start) + 1
                        problems.append(f"{path.relative_to(base)}:{line}: lambda capturing by value inside co_await")
    for p in problems:
        print(p)
    if problems:
        print("Build the lambda or the awaiter in a named local, then co_await it (GCC 12 destroys the closure twice).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
