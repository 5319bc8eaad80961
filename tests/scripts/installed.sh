# `cmake --install` lays out a game that runs from any folder, with a desktop entry whose program and icon are there.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cmake --install "$(dirname "$(command -v gelatrix)")/.." --prefix "$folder/usr" >/dev/null

entry=$folder/usr/share/applications/gelatrix.desktop
program=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $folder/usr/bin/$program ]] || { echo "the desktop entry starts $program, which is not installed"; exit 1; }
compgen -G "$folder/usr/share/icons/hicolor/*/apps/$icon.png" >/dev/null || { echo "no icon $icon is installed"; exit 1; }
[[ -s $folder/usr/share/doc/gelatrix/copyright ]] || { echo "the notices are not installed"; exit 1; }
gzip -dc "$folder/usr/share/man/man6/gelatrix.6.gz" | grep -q '^\.SH OPTIONS' || { echo "the manual page is not installed"; exit 1; }

cd "$folder"
version=$(env -i HOME="$folder" "$folder/usr/bin/$program" --version)
[[ $version == "Gelatrix 3."* ]] || { echo "the installed game says '$version'"; exit 1; }
