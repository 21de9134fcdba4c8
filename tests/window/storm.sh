#!/usr/bin/env bash
# The Release app in a real X window (Xvfb, OpenGL on Mesa), as a person would meet it:
# random clicks and key presses anywhere in its window. It must still run at the end,
# and write no QML warning. The draws are seeded and the seed printed; set
# MUSE_WINDOW_STORM_SEED to replay a run, MUSE_WINDOW_STORM_ACTIONS to change its length.
#   tests/window/storm.sh [path to muse, build/default/app/muse by default]
set -euo pipefail
if [ -z "${MUSE_WINDOW_STORM_DISPLAY:-}" ]; then
  exec env MUSE_WINDOW_STORM_DISPLAY=1 xvfb-run -a --server-args="-screen 0 1280x1024x24" \
    "$(realpath "$0")" "$@"
fi
cd "$(dirname "$0")/../.."
app=${1:-build/default/app/muse}
actions=${MUSE_WINDOW_STORM_ACTIONS:-500}
seed=${MUSE_WINDOW_STORM_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
echo "window storm seed $seed (set MUSE_WINDOW_STORM_SEED to replay)"
RANDOM=$seed

log=$(mktemp)
QT_QPA_PLATFORM=xcb QSG_RHI_BACKEND=opengl QT_LOGGING_RULES="qt.scenegraph.general.debug=true" \
  "$app" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT

fail() {
  echo "window storm (seed $seed): $1"
  echo "--- the app's output:"
  cat "$log"
  exit 1
}

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Muse$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the app ended before its window came up"
  sleep 0.2
done
[ -n "$window" ] || fail "no window named Muse within 20 s"
grep -q "Using QRhi with backend OpenGL" "$log" || fail "the window does not draw with OpenGL"
eval "$(xdotool getwindowgeometry --shell "$window")"
# No window manager runs here, so the window is given the keyboard focus itself.
xdotool windowfocus --sync "$window"

keys=(Tab shift+Tab space Return KP_Enter Escape Left Right Up Down Home End Page_Up
  Page_Down BackSpace Delete F1 a z 1)
# One xdotool per ten actions, as starting it costs more than the actions; about a frame
# between two actions, so that each is drawn before the next.
for ((first = 0; first < actions; first += 10)); do
  chain=()
  done_here=()
  for ((step = first; step < first + 10 && step < actions; step++)); do
    if ((RANDOM % 2)); then
      x=$((RANDOM % WIDTH))
      y=$((RANDOM % HEIGHT))
      chain+=(mousemove --window "$window" "$x" "$y" click --delay 0 1 sleep 0.02)
      done_here+=("click at $x,$y")
    else
      key=${keys[RANDOM % ${#keys[@]}]}
      chain+=(key --delay 0 "$key" sleep 0.02)
      done_here+=("key $key")
    fi
  done
  sent=0
  xdotool "${chain[@]}" 2>/dev/null || sent=$?
  steps="steps $first to $((step - 1)): $(IFS=,; echo "${done_here[*]}")"
  kill -0 "$pid" 2>/dev/null || fail "the app ended within $steps"
  ((sent == 0)) || fail "xdotool could not send $steps"
done
# Long enough for the last taps' animations to play out.
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the app ended after the last step"

# Any line of a QML file's warning, or a script error, is a fault of the screen.
warnings=$(grep -E 'TypeError|ReferenceError|Binding loop|qml:|QML|\.qml(:[0-9]+)*: ' "$log" || true)
[ -z "$warnings" ] || fail "QML warnings: $warnings"
echo "window storm: $actions clicks and keys in ${WIDTH}x$HEIGHT," \
  "the app alive and no QML warning"
