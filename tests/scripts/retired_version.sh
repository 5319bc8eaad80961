# In the real window: a retired version raises a message box, and a slow document still revives it while the box is up.
set -euo pipefail
source tests/support/own_display.sh

work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

printf '#!/bin/sh\necho "$1" >%s/opened\n' "$work" >xdg-open
chmod +x xdg-open
echo '{"isDie": true, "appID": "next"}' >soundMgr.json

# The server holds its answer back until the box is up.
exec {server}< <(exec python3 -u -c '
import http.server, os, time
class Slow(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        while not os.path.exists("config.json"): time.sleep(0.05)
        super().do_GET()
server = http.server.HTTPServer(("127.0.0.1", 0), Slow)
server.timeout = 60
print(server.server_port)
server.handle_request()')
read -r -u "$server" port

PATH=$work:$PATH SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    gelatrix --save-dir . --app-id this --config-url "http://127.0.0.1:$port/config.json" &
game=$!

until box=$(xwininfo -root -tree | awk '/"Warning"/ { print $1; found = 1 } END { exit !found }'); do sleep 0.1; done
echo '{"bundleID": "this", "iconConfig": {}}' >draft && mv draft config.json
until grep -q '"isDie":false' soundMgr.json; do sleep 0.1; done

until xdotool windowfocus --sync "$box" key Return; do sleep 0.1; done
wait "$game"
until grep -qs '/store/apps/details?id=next$' opened; do sleep 0.1; done
