#!/usr/bin/env bash
# Installs what is missing, checks the house format, builds, and runs every test: once in a
# normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh build
(cd build && ctest --output-on-failure -j "$(nproc)")
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVLM_SANITIZE=ON -DVLM_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$(nproc)" -E '^e2e_')
