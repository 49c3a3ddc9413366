#!/usr/bin/env bash
# Includes point one way: app, then the features, then shell, then base.
set -euo pipefail
cd "$(dirname "$0")/../src"

upward=$(
  grep -rnP '#include "(?!base/)' base
  grep -rnP '#include "(?!base/|shell/)' shell
  grep -rn '#include "app/' . --exclude-dir=app --exclude=main.cpp
  grep -rn '#include "shell/gtk/' . --exclude-dir=gtk --exclude-dir=start
) || true
[[ -z $upward ]] || {
  printf 'These includes point the wrong way:\n%s\n' "$upward" >&2
  exit 1
}
