#!/usr/bin/env bash
# Fails when the sources break the rules the build cannot see (docs/ARCHITECTURE.md):
# - includes against the layer arrows: shell, reference, practice -> frame -> store -> platform,
#   and no screen library includes another;
# - screen names, style roles and looks written anywhere but the one place that defines them;
# - a view model that includes a view controller;
# - outlets named one by one instead of through nameOutlets;
# - colours written as literals in the stylesheet instead of palette tokens.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

fail() {
    echo "$1" >&2
    status=1
}

# forbid LIBRARY LAYER...: LIBRARY's sources include nothing of the LAYERs.
forbid() {
    local library=$1
    shift
    for layer in "$@"; do
        local hits
        hits=$(grep -rnE "^\s*#\s*include\s+\"${layer}/" "src/${library}" 2>/dev/null)
        [ -n "$hits" ] && fail "src/${library} must not include ${layer}/:"$'\n'"${hits}"
    done
}

forbid platform store frame practice reference shell
forbid store frame practice reference shell
forbid frame practice reference shell
forbid practice reference shell
forbid reference practice shell
forbid shell practice reference

# A view model serves its screen and never reaches up to it (or to any screen): what a row does
# is the screen's own, dispatched by the row's id.
hits=$(grep -rnE '^\s*#\s*include\s+"[^"]*ViewController\.h"' src --include='*ViewModel.h' \
    --include='*ViewModel.cpp')
[ -n "$hits" ] && fail "a view model includes no view controller:"$'\n'"${hits}"

# Screen classes and storyboards are named only by the screen keys.
hits=$(grep -rnE '"[A-Z][A-Za-z0-9]*(ViewController|VC|Storyboard)"|"(Main|TrafficSigns|FeedbackModal)"' \
    src --include='*.cpp' --include='*.h' | grep -v '^src/frame/ScreenKeys.h:')
[ -n "$hits" ] && fail "screens are named through frame/ScreenKeys.h only:"$'\n'"${hits}"

# Style roles and looks are set through frame/views/Style.h only.
hits=$(grep -rnE 'setProperty\("(role|state|verdict|accent|dimmed)"' src \
    --include='*.cpp' --include='*.h' | grep -v '^src/frame/views/Style.cpp:')
[ -n "$hits" ] && fail "roles and looks are set with setRole/setLook (frame/views/Style.h):"$'\n'"${hits}"

# Outlets get their object names through nameOutlets (frame/views/ScreenLayout.h) only; an object
# that no one holds as an outlet may name itself. The platform, below frame, names its own parts.
hits=$(grep -rnE -e '->setObjectName\(' src/frame src/practice src/reference src/shell \
    --include='*.cpp' --include='*.h' | grep -v '^src/frame/views/ScreenLayout.cpp:')
[ -n "$hits" ] && fail "outlets are named with nameOutlets (frame/views/ScreenLayout.h):"$'\n'"${hits}"

# The stylesheet names its colours by palette tokens (@Name), never by value.
hits=$(grep -nE '#[0-9A-Fa-f]{3,8}\b' resources/style/app.qss)
[ -n "$hits" ] && fail "resources/style/app.qss writes colours as @Name tokens of colors.json:"$'\n'"${hits}"

exit $status
