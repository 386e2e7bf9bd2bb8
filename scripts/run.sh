#!/usr/bin/env bash
# Builds Lumetra and starts it. Extra arguments go to the program (e.g. a .lmtr file).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"

bash scripts/install-deps.sh

BUILD="${LUMETRA_BUILD_DIR:-$ROOT/build}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target lumetra

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "[run] no display found; starting under a virtual X server" >&2
  # Software OpenGL filters textures anisotropically at a cost of seconds per stroke.
  export MESA_EXTENSION_OVERRIDE="${MESA_EXTENSION_OVERRIDE:--GL_EXT_texture_filter_anisotropic -GL_ARB_texture_filter_anisotropic}"
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$BUILD/src/app/lumetra" "$@"
fi
exec "$BUILD/src/app/lumetra" "$@"
