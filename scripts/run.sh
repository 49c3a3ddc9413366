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
trap 'kill $korvi $manager; wait; rm -rf "$home"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Korvi$')
# A window of one colour has not been painted yet.
for _ in {1..120}; do
  sleep 0.5
  import -window "$window" "$picture"
  if (($(identify -format %k "$picture") > 16)); then
    # What comes after the splash says more.
    sleep 6
    import -window "$window" "$picture"
    echo "There is no display, so Korvi ran on a virtual one. Its screenshot is $picture"
    exit 0
  fi
done
echo "Korvi's window stayed blank." >&2
exit 1
