#!/usr/bin/env bash
# Installs what is missing, builds and starts the app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QTWEBENGINE_DISABLE_SANDBOX=${QTWEBENGINE_DISABLE_SANDBOX:-$([ "$(id -u)" -eq 0 ] && echo 1 || echo 0)}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting the app under Xvfb." >&2
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/permit-study "$@"
fi
exec build/bin/permit-study "$@"
