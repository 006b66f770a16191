# Sourced by the scripts that run the game headless. fresh_game_folder prints a new scratch game
# folder with the writable folders and links to the release build's data trees, so a run sees
# the default options and leaves nothing behind in build/game; all of them go at the exit.
scratch_root=$(mktemp -d /tmp/korvanth_runs_XXXXXX)
trap 'rm -rf "$scratch_root"' EXIT

fresh_game_folder() {
  local dir
  dir=$(mktemp -d "$scratch_root/game_XXXXXX")
  mkdir -p "$dir/Option/sav" "$dir/replay" "$dir/ScreenShots"
  ln -s "$PWD/build/game/data" "$dir/data"
  ln -s "$PWD/build/game/data_noenc" "$dir/data_noenc"
  echo "$dir"
}
