#!/usr/bin/env bash
# Installs what is missing, builds vlm3d (or vlm2d) with its fonts and first settings, and
# starts it in the run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-vlm3d}"
case "$program" in
  vlm3d | vlm2d) ;;
  *) echo "usage: scripts/run.sh [vlm3d | vlm2d]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
VLM_TARGET="$program" scripts/build.sh build
cd build/run
exec "./$program"
