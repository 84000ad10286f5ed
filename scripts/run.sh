#!/usr/bin/env bash
# Installs what is missing, builds, and starts vlm3d (or vlm2d) in the run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-vlm3d}"
scripts/install-deps.sh
scripts/build.sh build
cd build/run
exec "./$program"
