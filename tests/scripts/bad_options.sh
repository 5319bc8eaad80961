# A bad option, settings file or level file gets one line that says so, with no raw bytes, and a failing exit.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
# Whatever a case gets wrong, it must not save into the real home folder, nor wait for a window.
export HOME=$folder XDG_DATA_HOME=$folder/data
unset DISPLAY WAYLAND_DISPLAY

failures=0
refuses() { # COMPLAINT PROGRAM ARGUMENT...
    if said=$(timeout 20 "${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* || $said == *[[:cntrl:]]* ]]; then
        echo "${*:2}: expected one line with '$1' but got '$(cat -v <<<"$said")'"
        failures=$((failures + 1))
    fi
}

echo 'sede = 3' >typo.ini
echo 'server = "file:///etc"' >server.ini
printf '# a comment\n\nseed = 3\ncolour = red\n' >colour.ini
printf '[section.++\nseed = 3\n' >section.ini
printf 'verbose = maybe\n' >flag.ini
printf 'seed =\n' >empty.ini
printf 'seed = 4\x1b[2J\x01\x02\n\x7fELF\x00\x00' >binary.ini
echo '<level w="2" h="2"><t>0</t></level>' >short.xml
echo '<level w="2" h="2"><t>0:4</t><i>2,0,0|apple,1,1|1,5,5</i></level>' >nobody.xml
printf 'seed = 3\nseed = x\n' >later.ini
printf 'seed = x\nseed = 3\n' >earlier.ini
printf 'level-xml = won.xml\nlevel-xml = nobody.xml\n' >last.ini
echo 'Verbose = true' >capital.ini
echo 'score-adjustment = inf' >infinite.ini
echo 'save-dir = ~/file' >home.ini
echo 'save-dir = ~/won' >won.ini
echo '<level w="3" h="1"><t>0:3</t><i>1,0,0|1,1,0|1,1,0</i></level>' >crowd.xml
echo '<level w="15" h="15"><t>0:225</t><i>1,1,1|apple,2,1</i></level>' >won.xml
echo 'not a folder' >file
mkdir folder fifo-saves
mkfifo fifo.ini fifo.xml fifo-saves/so_gelatrix3.json

# COMPLAINT | OPTIONS, after --save-dir saves
game=(
    "--colour | --colour"
    "--seed | --seed many"
    "cannot read missing.ini: there is no such file | --config missing.ini"
    "cannot read folder: it is a folder | --config folder"
    "typo.ini, line 1: there is no option --sede | --config typo.ini"
    "colour.ini, line 4: there is no option --colour | --config colour.ini"
    "section.ini, line 1 is not \`option = value\` | --config section.ini"
    "binary.ini is not a settings file | --config binary.ini"
    "flag.ini, line 1: --verbose | --config flag.ini"
    "server.ini, line 1: --server: not an http | --config server.ini"
    "--seed: 99999999999999999999 is not a whole number | --seed 99999999999999999999"
    "--seed: -1 is not a whole number | --seed -1"
    "empty.ini, line 1: --seed: needs a whole number | --config empty.ini"
    "--score-adjustment: x is not a number | --score-adjustment x"
    "--platform: | --platform \$'\\e[2Jpc'"
    "short.xml is not a level | --level-xml short.xml"
    "nobody.xml is not a level: it has no start for player 1 | --level-xml nobody.xml"
    "cannot read folder: it is a folder | --level-xml folder"
    "cannot read missing.xml: there is no such file | --level-xml missing.xml"
    "cannot read fifo.ini: it is not a regular file | --config fifo.ini"
    "cannot read fifo.xml: it is not a regular file | --level-xml fifo.xml"
    "cannot read /dev/zero: it is not a regular file | --level-xml /dev/zero"
    "crowd.xml is not a level: it has more than one start for player 1 | --level-xml crowd.xml"
    "later.ini, line 2: --seed: x is not a whole number | --config later.ini"
    "earlier.ini, line 1: --seed: x is not a whole number | --config earlier.ini"
    "nobody.xml is not a level: it has no start for player 1 | --config last.ini"
    "capital.ini, line 1: there is no option --Verbose (see gelatrix --help) | --config capital.ini"
    "infinite.ini, line 1: --score-adjustment: inf is not a finite number (see gelatrix --help) | --config infinite.ini"
    "--score-adjustment: 1e400 is too large or too small to hold (see gelatrix --help) | --score-adjustment 1e400"
    "there is no option --Seed (see gelatrix --help) | --Seed 3"
    "3 is not expected (see gelatrix --help) | --seed 1 3"
    "--verbose: maybe is not true or false (see gelatrix --help) | --verbose=maybe"
    "--seed is given more than once (see gelatrix --help) | --seed 1 --seed 2"
    "--seed needs a value (see gelatrix --help) | --seed"
    "--platform: pc is not desktop, android or ios (see gelatrix --help) | --platform pc"
    "home.ini, line 1: --save-dir: $folder/file is a file, not a folder | --config home.ini"
    "typo.ini, line 1: there is no option --sede | --config=~/typo.ini"
    "nobody.xml is not a level | --level-xml=~/nobody.xml"
)
for case in "${game[@]}"; do
    eval "refuses '${case%% | *}' gelatrix --save-dir saves ${case#* | }"
done
refuses '--save-dir: file is a file, not a folder' gelatrix --save-dir file
refuses '--save-dir: file is a file, not a folder' gelatrix --save-dir file/saves
refuses "--save-dir: $folder/file is a file, not a folder" gelatrix --save-dir=~/file

# The companion tool reads the same options, and its own, the same way.
refuses '--seed: 99999999999999999999 is not a whole number' gelatrix-tool drive --seed 99999999999999999999 -
refuses '--seed: -1 is not a whole number' gelatrix-tool solve 2 --seed -1
refuses 'cannot read folder: it is a folder' gelatrix-tool drive folder
refuses 'nobody.xml is not a level' gelatrix-tool map nobody.xml -o map.png
tool=(
    "there is no level 99999999999: the levels are 1 to 41 | map 99999999999 -o map.png"
    "there is no level 0: the levels are 1 to 41 | solve 0"
    "no level is named: give its number, 1 to 41, or its file | map '' -o map.png"
    "no level is named: give its number, 1 to 41, or its file | challenge ''"
    "--attempts: 0 is not a whole number of 1 or more | solve 2 --attempts 0"
    "--seeds: -5 is not a whole number of 1 or more | challenge 2 --seeds -5"
    "--players: 3 is not a whole number from 1 to 2 | solve 2 --players 3"
    "--zoom: nan is not a number from 0.05 to 4 | map 2 --zoom nan -o map.png"
    "--zoom: inf is not a number from 0.1 to 8 | sheet Grump --zoom inf -o sheet.png"
    "--frames: 0 is not a whole number of 1 or more | sheet Grump --frames 0 -o sheet.png"
    "--port: 65536 is not a whole number from 0 to 65535 | serve --port 65536"
    "cannot use /proc/none/scores.db: unable to open database file | serve --port 0 --db /proc/none/scores.db"
    "crowd.xml is not a level: it has more than one start for player 1 | map crowd.xml -o map.png"
    "cannot read fifo.xml: it is not a regular file | map fifo.xml -o map.png"
    "--seed is given more than once (see gelatrix-tool solve --help) | solve 2 --seed 1 --seed 2"
)
for case in "${tool[@]}"; do
    eval "refuses '${case%% | *}' gelatrix-tool ${case#* | }"
done
[[ ! -e map.png && ! -e sheet.png ]]
(( failures == 0 ))

# A leading ~/ is the home folder, wherever a path is given.
gelatrix-tool drive --config won.ini - <<'SCRIPT'
start won.xml
down Right
until won true 300
SCRIPT
[[ -f won/so_gelatrix31.json && ! -e '~' ]]
# A save that is no regular file is refused in one line, and the game plays on without it.
said=$(timeout 20 gelatrix-tool drive --save-dir fifo-saves - 2>&1 <<<'wait 1')
[[ $said == "gelatrix: cannot read fifo-saves/so_gelatrix3.json: it is not a regular file" ]]

gelatrix --version | grep -q '^Gelatrix 3'
# Each placeholder stands alone, and a default is told apart from it.
gelatrix --help | grep -q -- '--config FILE '
gelatrix --help | grep -q -- '--app-id ID .*(default: org.gelatrix.gelatrix3)'
gelatrix --help | grep -q -- '--save-dir DIR .*high scores.*(default: \$XDG_DATA_HOME/gelatrix, .*~/.local/share/gelatrix'
gelatrix --help | grep -q -- '--platform NAME .*(default: desktop)'
gelatrix-tool solve --help | grep -q -- '--attempts INT .*(default: 3000)'
if gelatrix --help | grep -E -- '--[a-z-]+ [A-Z]+='; then
    echo 'a default runs into its placeholder'
    exit 1
fi
