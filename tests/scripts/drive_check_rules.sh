# `drive --check-rules` prints each breach of the rules with its frame, level and object, runs the script to its end,
# and exits 1; a winning tape breaks nothing and exits 0.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The level file puts a snail on player 1's start, so that the snail holds the cell.
echo '<level w="5" h="3"><t>0:15</t><i>1,1,1|15,1,1</i></level>' >"$folder/crowd.xml"
printf 'start %s\nwait 2\nstate\n' "$folder/crowd.xml" >"$folder/crowd.script"

status=0
said=$(gelatrix-tool drive --check-rules "$folder/crowd.script") || status=$?
breach='PlayerVanilla on cell (1, 1) at (54, 36) is alive but does not hold its cell'
expected="breach: frame 1 (level 2, its frame 1): $breach
breach: frame 2 (level 2, its frame 2): $breach"
if ((status != 1)) || [[ $(grep -v '^{' <<<"$said") != "$expected" || $said != *'"frame":2,'* ]]; then
    echo "expected two breaches, the state and status 1 but got status $status and '$said'"
    exit 1
fi

if ! said=$(gelatrix-tool drive "$folder/crowd.script") || [[ $said == *breach* ]]; then
    echo "without the flag the rules are not checked, but got '$said'"
    exit 1
fi

if ! said=$(gelatrix-tool drive --check-rules tests/tapes/level-18-2p.tape) || [[ -n $said ]]; then
    echo "expected the tape to break nothing but got '$said'"
    exit 1
fi
