# Over real HTTP: a gift and a score won in play are still there after the server has been killed and started again.
set -euo pipefail

work=$(mktemp -d)
trap 'kill -KILL "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

serve() {
    exec {output}< <(exec gelatrix-tool serve --port 0 --db served.db --score-adjustment 7.25)
    pid=$!
    read -r -u "$output" address
}
post() {
    python3 -c 'import sys, urllib.request as web; print(web.urlopen(sys.argv[1], sys.argv[2].encode()).read().decode())' \
        "$address$1" "$2"
}

echo '<level w="15" h="15"><t>0:225</t><i>1,1,1|avatar,2,1|apple,9,1</i></level>' >gift.xml
serve
# Connections that say nothing hold up no request.
python3 - "$address" <<'IDLE'
import socket, sys, time, urllib.parse, urllib.request as web
address = sys.argv[1]
host, port = urllib.parse.urlsplit(address).netloc.split(":")
idle = [socket.create_connection((host, int(port))) for _ in range(40)]
time.sleep(0.2)
start = time.monotonic()
web.urlopen(address + "/php/retrieve_scores.php", b"min_rank=1&game_name=gelatrix3&time_based=0", timeout=30).read()
took = time.monotonic() - start
if took > 1:
    sys.exit(f"a request took {took:.1f} s beside 40 idle connections")
IDLE
gelatrix-tool drive --server "$address/" --score-adjustment 7.25 - <<'SCRIPT'
start gift.xml
down Right
until won true 300
wait 120
click IngameSubmitScoreButton
until screen submit_score 100
wait 30
down B
click O
click _submit_button
until screen view_scores 300
SCRIPT

kill -KILL "$pid"
serve
post /php/retrieve_scores.php 'min_rank=1&game_name=gelatrix3&time_based=0' | grep -E '^result=1_[1-9][0-9]+_bo%7C0%7C'
post /ajax/v1/is_avatar_unlocked.php 'hash=5c1e7a90d3b84f26a07e9c41b6d2f385&avatarid=95' | grep -x 'status:1'
