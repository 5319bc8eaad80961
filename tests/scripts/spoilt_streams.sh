# In the real window, with its traces on: a standard error that is closed or a pipe that nobody reads, and standard
# input, output and error all closed, neither end the game nor reach its window. It draws, chooses its renderer as
# it would otherwise, and ends when told to.
set -euo pipefail
source tests/support/own_display.sh
source tests/support/window.sh

launcher=$(mktemp -d)
trap 'rm -rf "$launcher"' EXIT
game_program=$(command -v gelatrix || echo "$PWD/build/release/bin/gelatrix")
failures=0

for streams in '2>&-' '2> >(exit 0)' '<&- >&- 2>&-'; do
    # Standing first on the path, it starts the game with its streams spoilt, once a pipe's reader has gone.
    printf '#!/usr/bin/env bash\nexec %s\nsleep 0.5\nexec %q "$@"\n' "$streams" "$game_program" >"$launcher/gelatrix"
    chmod +x "$launcher/gelatrix"
    (
        PATH=$launcher:$PATH RENDER_DRIVER='' open_game --verbose
        reach_player_select
        if grep -q -e llvmpipe -e softpipe "/proc/$game/task/"*/comm; then
            echo "a rasterizer's threads run in the game"
            exit 1
        fi
        kill -TERM $game
        for _ in $(seq 50); do kill -0 $game 2>/dev/null && sleep 0.1; done
        trap 'rm -rf "$folder"' EXIT
        if kill -0 $game 2>/dev/null; then
            echo "the game does not end when told to"
            kill -KILL $game
        fi
        wait $game || { echo "the game ended with status $?"; exit 1; }
    ) || { echo "with $streams: failed"; failures=$((failures + 1)); }
done
exit $((failures > 0))
