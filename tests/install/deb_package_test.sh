#!/bin/sh
# deb_package_test.sh BUILD_DIR VERSION SOURCE_ASSETS (cpack: $CPACK, else the PATH's)
# Builds the Debian package of the build with CPack, checks its control fields (the SDL
# libraries the program links must be dependencies), unpacks it into a scratch root and runs
# the game from there.
set -eu
build=$(cd "$1" && pwd)
version=$2
source_assets=$(cd "$3" && pwd)
. "$(dirname "$0")/installed_game.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"
  fail "cpack failed"
}
deb=$(ls "$tmp"/package/zarvo_*.deb)

field() {
  dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = zarvo ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package's version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "the package is for '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "the package's section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
[ -n "$(field Description)" ] || fail "the package has no description"

dpkg-deb -x "$deb" "$tmp/root"
exe=$tmp/root/usr/games/zarvo
[ -x "$exe" ] || fail "the package has no /usr/games/zarvo"

# The dependencies are read off the program: each SDL library it links is one.
depends=$(field Depends)
libraries=$(objdump -p "$exe" | awk '$1 == "NEEDED" && $2 ~ /^libSDL2/ { print $2 }')
[ -n "$libraries" ] || fail "objdump finds no SDL library in the program"
for library in $libraries; do
  owner=$(dpkg-query -S "*/$library" | head -n 1 | cut -d: -f1)
  case ", $depends" in
    *", $owner "* | *", $owner,"* | *", $owner") ;;
    *) fail "the program links $library, but the package does not depend on $owner: $depends" ;;
  esac
done

check_game "$exe" "$tmp/root/usr/share/zarvo" "$version" "$source_assets"
echo "deb package: fine"
