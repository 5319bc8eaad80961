# The baker refuses malformed art, and names the file and line.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

refuses() { # FILE CONTENTS COMPLAINT
    printf '%b' "$2" >"$1"
    if complaint=$(gelatrix-bake out.pack "$1" 2>&1) || [[ $complaint != *"$3"* ]]; then
        echo "expected '$3' but got '$complaint'"
        exit 1
    fi
}

refuses a.art 'clip A\n  nose' 'a.art:2: there is no part or clip "nose"'
refuses a.art 'clip A\n\nclip A' 'a.art:3: "A" is already a class, at a.art:1'
refuses a.art 'clip A\nclip B\n  A sacle=2' 'a.art:3: "sacle" means nothing here'
refuses a.art 'clip A\nclip B frames=9\n  A x=5:0,2:1' 'a.art:3: the keys'
refuses a.art 'clip A\nclip B\n  A show=Run' 'a.art:3: it has no label "Run"'
refuses a.art 'clip A\n  A' 'a.art:1: this clip contains itself'
refuses a.art 'define bob(h)\n  group y=$h+\nclip A\n  use bob(2)' 'used from a.art:4'
refuses a.svg '<svg>\n<g id="a">\n</svg>' 'a.svg:3'
refuses a.svg '<svg>\n<g id="a"><use href="#b"/></g></svg>' 'a.svg:2: nothing in this file has the id "b"'
