#!/usr/bin/env bash
# Fails when a C++ file differs from the house format in .clang-format, naming the places.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench tools fonts \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
