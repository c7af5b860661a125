# Sourced by the window tests: start_xvfb starts a private X server on a display it picks
# itself (so tests running side by side never share one), waits until it answers, exports
# DISPLAY and leaves the server's pid in $xvfb. A server that does not come up in 30 s
# (a loaded machine) fails the test with a message.
start_xvfb() {
  local number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do
    [ -s "$number" ] && break
    sleep 0.1
  done
  [ -s "$number" ] || { echo "Xvfb did not start"; kill $xvfb 2>/dev/null; rm -f "$number"; exit 1; }
  export DISPLAY=:$(head -1 "$number")
  rm -f "$number"
  for _ in $(seq 300); do xdotool getmouselocation >/dev/null 2>&1 && return; sleep 0.1; done
  echo "Xvfb does not answer"; kill $xvfb 2>/dev/null; exit 1
}
