#!/usr/bin/env bash
# Installs the built app into a temporary prefix (and once more through DESTDIR), starts the
# installed copy offscreen with fresh settings and data folders, validates its desktop entry and
# metainfo, checks that its window (on an X server of its own) is the one its desktop entry
# names, and that nothing installed holds a path of the build tree.
# usage: test-install.sh CMAKE BUILD_DIR APP_ID DESKTOP_ID
set -euo pipefail
cmake=$1 build=$2 app=$3 id=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in desktop-file-validate appstreamcli Xvfb xwininfo xprop dpkg-architecture; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh installs it"
done

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
prefix=$(realpath "$prefix")
data=$prefix/share/$app

expected=(bin/"$app" share/"$app"/rok_exam.db share/"$app"/colors.json share/"$app"/style/app.qss
    share/"$app"/sounds/success.mp3 share/"$app"/images/app_icon.svg
    share/"$app"/i18n/shell_en.qm share/"$app"/i18n/shell_es.qm
    share/applications/"$id".desktop share/metainfo/"$id".metainfo.xml
    share/icons/hicolor/scalable/apps/"$id".svg)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=(share/icons/hicolor/${size}x${size}/apps/"$id".png)
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || fail "the install lacks $file"
done
# The web engine and sound modules lie in Debian's multiarch library folder (under any prefix),
# and load with every library they need.
modules=$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$app
for module in permit-webengine permit-sound; do
    [ -s "$modules/$module.so" ] || fail "the install lacks the module $modules/$module.so"
    if ldd -r "$modules/$module.so" 2>&1 | grep -E 'not found|undefined symbol'; then
        fail "the module $modules/$module.so does not load"
    fi
done
# The web engine loads only when a web page is shown, the multimedia module when a sound is
# played, never with the app.
if ldd "$prefix/bin/$app" | grep -E 'WebEngine|Multimedia|pulse|gst'; then
    fail "the app loads the web engine or the multimedia module at start"
fi
# An installed app never reaches into the build tree: no file it runs holds the build's path.
# (A sanitized build, never shipped, names its sources, generated ones too, in its reports.)
build_path=$(realpath "$build")
for binary in "$prefix/bin/$app" $(find "$prefix" -name '*.so'); do
    if [ -z "${SANITIZED_BUILD:-}" ] && grep -qaF "$build_path" "$binary"; then
        fail "$binary holds the build tree's path $build_path"
    fi
done
# A PNG's width and height are the big-endian words at bytes 16 to 23.
png_size=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/48x48/apps/$id.png" | tr -d ' \n')
[ "$png_size" = 0000003000000030 ] || fail "the 48-pixel icon measures $png_size"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry invalid"
grep -qx "Exec=$app" "$prefix/share/applications/$id.desktop" || fail "desktop entry runs no $app"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry shows no $id"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
[ -n "$wm_class" ] || fail "desktop entry names no StartupWMClass"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo invalid"

# A first launch: its own home, settings and data folders, no display.
app_env() {
    local home=$work/home
    rm -rf "$home"
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="qt.multimedia*=false" "$@"
}
run_app() {
    app_env PERMIT_QUIT_AFTER_FIRST_FRAME=1 timeout 60 "$prefix/bin/$app"
}

output=$(run_app 2>&1) || fail "the installed app failed: $output"
line="first frame: Onboarding1ViewController, bundle $data, modules $modules"
grep -qxF "$line" <<<"$output" || fail "expected \"$line\" from the installed app, got: $output"

# On X11 a dock ties a window to its desktop entry by the window's class, and shows the window's
# own icon: the entry's StartupWMClass is the class of the app's window, whose icon comes in the
# sizes from a menu's to a task switcher's.
Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" 2>/dev/null &
x_server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb does not start"
display=:$(cat "$work/display")
app_env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$prefix/bin/$app" >"$work/x11.log" 2>&1 &
x_app=$!
icon_sizes="16 22 24 32 48 64 128 256 "
window_class= icons=
for _ in $(seq 300); do
    for window in $(DISPLAY=$display xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        if DISPLAY=$display xwininfo -id "$window" | grep -q "Map State: IsViewable"; then
            window_class=$(DISPLAY=$display xprop -id "$window" WM_CLASS |
                sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
            icons=$(DISPLAY=$display xprop -len 1000000 -id "$window" _NET_WM_ICON |
                grep -o 'Icon ([0-9]* x' | tr -dc '0-9\n' | sort -n | tr '\n' ' ')
        fi
    done
    # The icon's other sizes come right after the first frame.
    [ -n "$window_class" ] && [ "$icons" = "$icon_sizes" ] && break
    kill -0 "$x_app" 2>/dev/null || break
    sleep 0.1
done
kill "$x_app" "$x_server" 2>/dev/null || true
wait "$x_app" "$x_server" 2>/dev/null || true
[ -n "$window_class" ] || fail "the installed app showed no window on X11: $(cat "$work/x11.log")"
[ "$window_class" = "$wm_class" ] ||
    fail "the window's class is $window_class, the desktop entry's StartupWMClass $wm_class"
[ "$icons" = "$icon_sizes" ] || fail "the window's icon comes in the sizes $icons"

# Without its content database the installed app names what is missing and where, and stops.
rm "$data/rok_exam.db"
if output=$(run_app 2>&1); then
    fail "the installed app ran without its content database"
fi
grep -qF "The content database rok_exam.db is missing from $data." <<<"$output" ||
    fail "no message about the missing content database, got: $output"

# A packager's staged install: DESTDIR in front of the prefix.
DESTDIR=$work/stage "$cmake" --install "$build" --prefix /usr >/dev/null
for file in "${expected[@]}" "${modules#"$prefix"/}"/permit-webengine.so \
    "${modules#"$prefix"/}"/permit-sound.so; do
    [ -s "$work/stage/usr/$file" ] || fail "the DESTDIR install lacks usr/$file"
done
echo "installed, started and validated"
