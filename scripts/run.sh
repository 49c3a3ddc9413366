#!/usr/bin/env bash
# Starts the release build, or the program given. Without a display it uses a virtual one, and leaves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/${1:-build/release/bin/korvi}
picture=$PWD/build/screenshot.png

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x900x24' dbus-run-session -- "$0" "${1:-}" --virtual
elif [[ ${2:-} != --virtual ]]; then
  exec "$program"
fi

# Nobody can use this run, so it leaves nothing in the real home folder, a login item least of all.
home=$(mktemp -d)
openbox 2>/dev/null &
manager=$!
env -i HOME="$home" PATH="$PATH" DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" NO_AT_BRIDGE=1 \
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" "$program" &
korvi=$!
trap 'kill $korvi $manager 2>/dev/null || true; wait; rm -rf "$home"' EXIT

# Windows come and go while the program starts, and a window that goes while xdotool or import asks about it is an X
# error that ends them, or leaves import waiting for a click. So every look may fail, and is made again.
find_window() {
  xdotool search --onlyvisible --name '^Korvi$' 2>/dev/null | head -n 1 || true
}

# False when the window has gone meanwhile.
take_picture() {
  rm -f "$picture"
  timeout 10 import -window "$1" "$picture" 2>/dev/null && [[ -s $picture ]]
}

colours() {
  identify -format %k "$picture" 2>/dev/null || echo 0
}

window=
seen=
for _ in {1..240}; do
  sleep 0.5
  kill -0 $korvi 2>/dev/null || {
    echo "Korvi ended before its window showed." >&2
    exit 1
  }
  # The window that stays: the same one on two looks in a row.
  window=$(find_window)
  if [[ -z $window || $window != "$seen" ]]; then
    seen=$window
    continue
  fi
  # A window of one colour has not been painted yet.
  if ! take_picture "$window" || (($(colours) <= 16)); then continue; fi
  # What comes after the splash says more.
  sleep 6
  for _ in {1..20}; do
    window=$(find_window)
    if [[ -n $window ]] && take_picture "$window"; then
      echo "There is no display, so Korvi ran on a virtual one. Its screenshot is $picture"
      exit 0
    fi
    sleep 0.5
  done
done
echo "Korvi's window stayed blank." >&2
exit 1
