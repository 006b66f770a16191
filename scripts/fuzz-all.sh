#!/usr/bin/env bash
# Fuzzes every reader of outside input for SECONDS each (default 60): the stage maps, the
# replays, save slots and option files, the balance table and the staff text. For a longer
# hunt than ./check makes, e.g. before a release: scripts/fuzz-all.sh 600
set -euo pipefail
exec "$(dirname "$0")/fuzz.sh" "${1:-60}"
