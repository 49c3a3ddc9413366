#!/usr/bin/env bash
# Installs the Debian packages that are missing for building, running and testing.
set -euo pipefail

build=(clang-19 lld-19 cmake ninja-build pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libboost1.81-dev
  nlohmann-json3-dev libfmt-dev libbrotli-dev libsimdjson-dev libsodium-dev dpkg-dev)
run=(bubblewrap curl procps hostname xdg-utils zenity fonts-dejavu-core adwaita-icon-theme libayatana-appindicator3-1)
virtual_desktop=(xvfb xauth openbox dbus-daemon dbus-bin xdotool x11-utils wmctrl imagemagick fonts-droid-fallback)
checks=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 shellcheck libgtest-dev libgmock-dev
  webkit2gtk-driver weston libglib2.0-bin desktop-file-utils appstream minisign)

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: see $0 for what Korvi needs." >&2
  exit 0
fi

missing=()
for package in "${build[@]}" "${run[@]}" "${virtual_desktop[@]}" "${checks[@]}"; do
  [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
    missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -qq --yes --no-install-recommends "${missing[@]}"
