# Sourced at the top of a script, runs that script again on a display of its own.
# Without -noreset the server would turn the game away whenever another client had just left.
[[ ${OWN_DISPLAY:-} ]] || OWN_DISPLAY=1 exec xvfb-run -a -s '-noreset -screen 0 1280x720x24' timeout -s KILL 300 bash "$0" "$@"
