#!/usr/bin/env bash
# Renders the screen, with the widest entry of every table, at every window size
# from the smallest to a desktop, with system text at 100, 150 and 200 %, in both
# languages and on every tab, into build/screenshots/TEXT/LANGUAGE/SIZE-TAB.png.
#   scripts/screenshots.sh          offscreen, on Qt Quick's software renderer
#   scripts/screenshots.sh xcb      in a real X window on the OpenGL renderer,
#                                   into build/screenshots-xcb/
#   scripts/screenshots.sh readme   the README's pictures, into docs/
#   scripts/screenshots.sh store    the store listing's pictures at twice the density, into
#                                   app/desktop/screenshots/
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

mode="${1:-offscreen}"
case "$mode" in
offscreen | readme | store) install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" ;;
xcb) install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" xvfb xauth ;;
*)
  echo "usage: $0 [offscreen|xcb|readme|store]" >&2
  exit 2
  ;;
esac

cmake --preset default >/dev/null
cmake --build --preset default -j 8
tool=build/default/app/muse_screenshot
# The pictures keep results in a data folder of their own, never the user's, and start with none.
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

if [ "$mode" = readme ]; then
  mkdir -p docs
  shot() { QT_QPA_PLATFORM=offscreen "$tool" "$@" >/dev/null; }
  shot --theme blue --size 360x640 docs/portrait-en.png
  shot --theme blue --size 800x360 docs/landscape-en.png
  shot --french --theme red --size 360x640 docs/portrait-fr.png
  shot --french --theme red --size 800x360 docs/landscape-fr.png
  # The goal just redrawn, and the card copied.
  shot --theme green --size 800x360 --press goalRow --press copyButton docs/session-en.png
  # The goal locked and the character kept; then the kept results.
  shot --french --theme red --size 360x640 --press goalLock --press keepButton docs/keep-fr.png
  shot --theme blue --size 800x360 --press keepButton --press keptButton docs/keep-en.png
  echo "README pictures written to docs/"
  exit 0
fi

if [ "$mode" = store ]; then
  # Stores ask for pictures of a high-density screen, at least 620 pixels wide.
  shot() { QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$tool" "$@" >/dev/null; }
  shot --theme blue --size 360x640 app/desktop/screenshots/portrait-en.png
  shot --french --theme red --size 360x640 app/desktop/screenshots/portrait-fr.png
  shot --theme blue --size 800x360 app/desktop/screenshots/landscape-en.png
  echo "Store pictures written to app/desktop/screenshots/"
  exit 0
fi

# Every window of the run on one X server, large enough for the largest size.
if [ "$mode" = xcb ] && [ -z "${MUSE_SCREENSHOT_XVFB:-}" ]; then
  MUSE_SCREENSHOT_XVFB=1 exec xvfb-run -a -s "-screen 0 2000x1400x24" "$0" xcb
fi

sizes=320x360,320x480,320x568,360x640,390x844,800x360,1280x800,800x1280,1920x1080
out=build/screenshots
[ "$mode" = xcb ] && out=build/screenshots-xcb
rm -rf "$out"
# System text size comes from the font dpi; with high-dpi scaling off it scales
# the text alone, not the whole screen.
pids=()
for dpi in 96 144 192; do
  for language in en fr; do
    folder="$out/text$((dpi * 100 / 96))/$language"
    french=()
    [ "$language" = fr ] && french=(--french)
    mkdir -p "$folder"
    QT_QPA_PLATFORM=$mode QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=$dpi "$tool" "${french[@]}" \
      --widest rows --size "$sizes" --tab npc,magical,place "$folder" >"$folder.log" 2>&1 &
    pids+=($!)
  done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
if [ $status -ne 0 ]; then
  cat "$out"/*/*.log >&2
  echo "Rendering failed." >&2
  exit 1
fi
echo "$(find "$out" -name '*.png' | wc -l) screenshots in $out/"
