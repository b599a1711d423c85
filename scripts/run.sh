#!/usr/bin/env bash
# Builds the program and starts it with DIR (default ~/Stockturnier) as its base directory.
# The folder tree, the schedule templates and the help file are put there when they are missing;
# nothing that is already there is overwritten.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$HOME/Stockturnier}"

bash "$src/scripts/install-deps.sh"
cmake -S "$src" -B "$src/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSTOCKTURNIER_BENCH=OFF >/dev/null
cmake --build "$src/build-release" --target stockturnier

mkdir -p "$dir/Modi" "$dir/Turniere/Mannschaften" "$dir/Turniere/Runden"
for f in "$src"/data/Modi/*.rtf; do
  [ -e "$dir/Modi/$(basename "$f")" ] || cp "$f" "$dir/Modi/"
done
if [ -f "$src/data/Hilfe_4.hlp" ] && [ ! -e "$dir/Hilfe_4.hlp" ]; then
  cp "$src/data/Hilfe_4.hlp" "$dir/"
fi

cd "$dir"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; starting under Xvfb." >&2
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$src/build-release/app/stockturnier"
fi
exec "$src/build-release/app/stockturnier"
