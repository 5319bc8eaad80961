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
echo '<level w="3" h="1"><t>0:3</t><i>1,0,0|1,1,0|1,1,0</i></level>' >crowd.xml
echo 'not a folder' >file
mkdir folder fifo-saves
mkfifo fifo.xml fifo-saves/so_gelatrix3.json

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
    "cannot read fifo.xml: it is not a regular file | --level-xml fifo.xml"
    "cannot read /dev/zero: it is not a regular file | --level-xml /dev/zero"
    "crowd.xml is not a level: it has more than one start for player 1 | --level-xml crowd.xml"
)
for case in "${game[@]}"; do
    eval "refuses '${case%% | *}' gelatrix --save-dir saves ${case#* | }"
done
refuses '--save-dir: file is a file, not a folder' gelatrix --save-dir file
refuses '--save-dir: file is a file, not a folder' gelatrix --save-dir file/saves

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
)
for case in "${tool[@]}"; do
    eval "refuses '${case%% | *}' gelatrix-tool ${case#* | }"
done
[[ ! -e map.png && ! -e sheet.png ]]
(( failures == 0 ))

# A save that is no regular file is refused in one line, and the game plays on without it.
said=$(timeout 20 gelatrix-tool drive --save-dir fifo-saves - 2>&1 <<<'wait 1')
[[ $said == "gelatrix: cannot read fifo-saves/so_gelatrix3.json: it is not a regular file" ]]

gelatrix --version | grep -q '^Gelatrix 3'
# Each placeholder stands alone, and a default is told apart from it.
gelatrix --help | grep -q -- '--config FILE '
gelatrix --help | grep -q -- '--app-id ID .*(default: org.gelatrix.gelatrix3)'
gelatrix-tool solve --help | grep -q -- '--attempts INT .*(default: 3000)'
if gelatrix --help | grep -E -- '--[a-z-]+ [A-Z]+='; then
    echo 'a default runs into its placeholder'
    exit 1
fi
