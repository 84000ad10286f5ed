#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given); extra arguments go to CMake. With
# VLM_TARGET set, builds only that target and what it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"; shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" ${VLM_TARGET:+--target "$VLM_TARGET"}
