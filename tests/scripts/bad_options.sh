# A bad option, settings file or level file gets one line that says so, and a failing exit.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

refuses() { # COMPLAINT OPTION...
    if said=$(gelatrix --save-dir saves "${@:2}" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
        echo "expected one line with '$1' but got '$said'"
        exit 1
    fi
}

echo 'sede = 3' >typo.ini
echo 'server = "file:///etc"' >server.ini
echo '<level w="2" h="2"><t>0</t></level>' >short.xml
refuses --colour --colour
refuses --seed --seed many
refuses missing.ini --config missing.ini
refuses sede --config typo.ini
refuses 'not an http' --config server.ini
refuses 'short.xml is not a level' --level-xml short.xml
gelatrix --version | grep -q '^Gelatrix 3'
