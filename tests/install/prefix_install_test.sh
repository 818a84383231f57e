#!/bin/sh
# prefix_install_test.sh BUILD_DIR VERSION SOURCE_ASSETS APP_ID (cmake: $CMAKE, else the PATH's)
# Installs the build into a scratch prefix with `cmake --install`, checks that every file is
# where desktops and packagers look, validates the menu entry, the metainfo and the manual page,
# and runs the installed game, also after the whole prefix has moved elsewhere.
set -eu
build=$(cd "$1" && pwd)
version=$2
source_assets=$(cd "$3" && pwd)
app_id=$4
. "$(dirname "$0")/installed_game.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log"
  fail "cmake --install failed"
}

# Outside /usr the program goes on the PATH's bin/, not games/.
for file in bin/zarvo share/zarvo/config.json share/zarvo/fonts/DejaVuSans-Bold.ttf \
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app_id.svg share/man/man6/zarvo.6.gz \
  share/doc/zarvo/copyright share/doc/zarvo/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "the install has no $file"
done
for size in 16 22 24 32 48 64 128 256 512; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] ||
    fail "the install has no ${size}x$size icon"
done
[ ! -e "$prefix/games" ] || fail "games/ is for /usr only; other prefixes use bin/"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate rejects the menu entry"
grep -qx "Categories=Game;CardGame;" "$prefix/share/applications/$app_id.desktop" ||
  fail "the menu entry is not in the card games"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" ||
  fail "the menu entry does not name the installed icon"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" \
  >"$tmp/appstream.log" || {
  cat "$tmp/appstream.log"
  fail "appstreamcli rejects the metainfo"
}
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo's releases do not list version $version"

# man's warnings are what lintian reports for a manual page.
page=$prefix/share/man/man6/zarvo.6.gz
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
# Every option --help lists is in the manual page too.
man_text=$(zcat "$page" | sed 's/\\-/-/g')
run_game "$prefix/bin/zarvo" --help || fail "--help exited with $?"
grep -q "^Zarvo $version" "$tmp/out" || fail "--help does not show version $version"
for option in $(grep -oE '^ +(-h,)?--[a-z][a-z-]*' "$tmp/out" | tr ',' ' '); do
  case "$man_text" in
    *"$option"*) ;;
    *) fail "the manual page does not describe $option" ;;
  esac
done

check_game "$prefix/bin/zarvo" "$prefix/share/zarvo" "$version" "$source_assets"

# Nothing in the install depends on where the prefix lies.
mv "$prefix" "$tmp/moved"
run_game "$tmp/moved/bin/zarvo" --offscreen --frames 1 --data-dir "$tmp/data" ||
  fail "the moved install does not run: $(cat "$tmp/out")"
echo "prefix install: fine"
