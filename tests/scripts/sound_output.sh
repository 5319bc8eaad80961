# What the real game sends to the sound card, as SDL's disk driver writes it: music and effects in a level, effects
# alone once the options menu has switched the music off, and nothing at all once it has switched the sound off too.
set -euo pipefail
source tests/support/own_display.sh
source tests/support/window.sh

sounds=$(mktemp -d)
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$sounds/out.raw
open_game --seed 1
trap 'kill $game; wait $game; rm -rf "$folder" "$sounds"' EXIT

marks=()
mark() { marks+=($(($(stat -c %s "$SDL_DISKAUDIOFILE") / 8))); } # in stereo frames of two floats
switch() { # the options menu's entry at Y
    click 521 23
    repeat_until 342 87 FFA200 true
    click 437 "$1"
    sleep 0.5
    click 437 297
}
play() { # breaks the line of ice ahead and lays it again
    for _ in 1 2 3 4 5 6; do
        xdotool key space
        sleep 0.6
    done
}

reach_level_select
click 234 87
repeat_until 203 427 58C463 true # the instructions' "LET'S GO!"
xdotool key space
sleep 1
xdotool key Up # to face the ice
sleep 0.5
mark
play
mark
switch 140 # "Music: "
sleep 1
mark
play
mark
switch 190 # "Sound: "
sleep 1.5
mark
play
mark

python3 - "$SDL_DISKAUDIOFILE" "${marks[@]}" <<'CHECK'
import array, math, sys

file, marks = sys.argv[1], [int(mark) for mark in sys.argv[2:]]
samples = array.array("f")
with open(file, "rb") as recording:
    samples.frombytes(recording.read(8 * marks[-1]))
BLOCK = 4410  # 100 ms

def blocks(start, end):
    """The level of each block in dBFS, -inf for digital silence."""
    levels = []
    for at in range(start, end - BLOCK + 1, BLOCK):
        block = samples[2 * at:2 * (at + BLOCK)]
        power = sum(sample * sample for sample in block) / len(block)
        levels.append(10 * math.log10(power) if power else -math.inf)
    return levels

both, effects, neither = (blocks(*marks[i:i + 2]) for i in (0, 2, 4))
peak = max(map(abs, samples[2 * marks[0]:2 * marks[3]]))
print(f"peak {peak:.2f}; loudest block with music {max(both):.1f} dB, quietest {min(both):.1f} dB;",
      f"effects alone: loudest {max(effects):.1f} dB, {effects.count(-math.inf)} of {len(effects)} blocks silent")
failures = [
    "the music has gaps" * (sorted(both)[len(both) // 10] < -45),
    "no effect was heard with the music off" * (max(effects) < -35),
    "something still plays with the music off" * (effects.count(-math.inf) == 0),
    "the sound is not silent with both switches off" * any(samples[2 * marks[4]:2 * marks[5]]),
    "the level's sound reaches the limiter" * (peak > 0.8),
]
sys.exit("; ".join(filter(None, failures)) or None)
CHECK
