#!/usr/bin/env bash
# Builds the Debian package from the build twice, into two temporary folders, and fails unless the
# two are byte-identical (the package's time is the last commit's, SOURCE_DATE_EPOCH), the modules
# lie in Debian's multiarch library folder, the package credits the library it builds in
# statically, and lintian finds no error, warning or pedantic fault.
# usage: test-package.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in lintian dpkg-deb dpkg-architecture; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh installs it"
done

package() {
    mkdir -p "$work/$1"
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/$1" >"$work/$1.log" 2>&1 ||
        fail "cpack failed: $(cat "$work/$1.log")"
    find "$work/$1" -maxdepth 1 -name '*.deb'
}
deb=$(package first)
[ -n "$deb" ] || fail "cpack made no package: $(cat "$work/first.log")"
# A second build of the same commit, seconds later: the package's time is not the clock's.
again=$(package second)
cmp "$deb" "$again" || fail "two builds of one commit differ: $deb and $again"

contents=$(dpkg-deb --contents "$deb")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for module in permit-webengine permit-sound; do
    grep -q " \./usr/lib/$multiarch/permit-study/$module\.so$" <<<"$contents" ||
        fail "the package lacks usr/lib/$multiarch/permit-study/$module.so"
done
if grep -q " \./usr/lib/permit-study/" <<<"$contents"; then
    fail "the package puts modules outside the multiarch folder"
fi
sqlitecpp=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' libsqlitecpp-dev)
[ "$(dpkg-deb --field "$deb" Static-Built-Using)" = "$sqlitecpp" ] ||
    fail "the package's Static-Built-Using is not $sqlitecpp: $(dpkg-deb --field "$deb")"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/permit-study/copyright >"$work/copyright"
grep -q "^Files: SQLiteCpp/\*" "$work/copyright" && grep -q "Sebastien Rombauts" "$work/copyright" ||
    fail "the package's copyright file lacks SQLiteCpp's notice"

# Pedantic tags too; a tag lintian cannot judge rightly is overridden in packaging/debian/
# lintian-overrides, with its reason.
lintian --pedantic --fail-on error,warning,pedantic --tag-display-limit 0 "$deb" ||
    fail "lintian finds faults in $deb"
echo "packaged twice, identical and checked: $(basename "$deb")"
