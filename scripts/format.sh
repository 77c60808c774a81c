#!/usr/bin/env bash
# `check` fails when any source differs from .clang-format; `fix` rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build/' || true)
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-check}" = "fix" ]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
