#!/usr/bin/env bash
# Installs the Debian packages that the build, the programs and the tests need. Idempotent and
# non-interactive; uses sudo when not run as root; installs only what is missing.
set -euo pipefail
packages=(g++ cmake make pkg-config clang-format libsdl2-dev libgtest-dev libbenchmark-dev
          console-setup-linux libx11-dev xvfb xdotool x11-apps x11-utils imagemagick python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
