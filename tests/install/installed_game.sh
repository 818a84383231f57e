# Checks shared by the install tests: an installed game, run from a working folder outside
# the source and build trees, finds its own assets, writes into its data folder, and says its
# version. Sourced; the caller sets `tmp` to a scratch folder it removes.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the game quietly from $tmp/work; its output lands in $tmp/out.
run_game() {
  mkdir -p "$tmp/work"
  (cd "$tmp/work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout -k 5 120 "$@") >"$tmp/out" 2>&1
}

# check_game EXE DATA_FOLDER VERSION SOURCE_ASSETS
check_game() {
  exe=$1
  share=$2
  version=$3
  source_assets=$4

  run_game "$exe" --version || fail "--version exited with $?: $(cat "$tmp/out")"
  [ "$(cat "$tmp/out")" = "zarvo $version" ] ||
    fail "--version says '$(cat "$tmp/out")', the project's version is $version"

  # The default data folder is the preference folder under the player's home.
  home=$tmp/home
  run_game env -u XDG_DATA_HOME HOME="$home" "$exe" --offscreen --frames 1 ||
    fail "--offscreen --frames 1 exited with $?: $(cat "$tmp/out")"
  [ -f "$home/.local/share/Zarvo/zarvo/settings.json" ] ||
    fail "--offscreen wrote no settings into the preference folder: $(cat "$tmp/out")"

  run_game "$exe" --headless --simulate 1 --data-dir "$tmp/data" ||
    fail "--headless --simulate 1 exited with $?: $(cat "$tmp/out")"
  [ -f "$tmp/data/analytics.jsonl" ] ||
    fail "--simulate wrote nothing into --data-dir: $(cat "$tmp/out")"

  # The game uses the installed assets, not the source tree's: without one of its pictures
  # it stops, and --asset-dir still overrides the installed folder.
  mv "$share/images/menu_background.png" "$tmp/menu_background.png"
  if run_game "$exe" --offscreen --frames 1 --data-dir "$tmp/data"; then
    fail "the game ran without its installed menu background; it must have used other assets"
  fi
  grep -q "cannot load asset images/menu_background.png" "$tmp/out" ||
    fail "a missing installed picture was not reported: $(cat "$tmp/out")"
  run_game "$exe" --offscreen --frames 1 --data-dir "$tmp/data" --asset-dir "$source_assets" ||
    fail "--asset-dir did not take the place of the installed assets: $(cat "$tmp/out")"
  mv "$tmp/menu_background.png" "$share/images/menu_background.png"
}
