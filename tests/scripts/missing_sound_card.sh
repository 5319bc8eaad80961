# Where the sound library finds no output, as on a machine without a sound card, the game's own line that it plays
# without sound is the only one, and the library's lines go to the trace.
set -euo pipefail
source tests/support/own_display.sh
source tests/support/window.sh

said=$(mktemp)
trap 'rm -f "$said"' EXIT
for verbose in '' --verbose; do
    (
        SDL_AUDIODRIVER=alsa AUDIODEV=no-such-output open_game $verbose 2>"$said"
        for _ in $(seq 100); do grep -q 'playing without sound' "$said" && break || sleep 0.1; done
        sleep 1
        if [[ $verbose ]]; then
            grep -q '^sound library: .*no-such-output' "$said" || { echo "the trace lacks the library's line"; exit 1; }
        elif [[ $(cat "$said") != 'gelatrix: playing without sound: '* || $(wc -l <"$said") != 1 ]]; then
            echo "expected the game's one line, but got:"
            cat "$said"
            exit 1
        fi
    ) || { echo "with '$verbose': failed"; exit 1; }
done
