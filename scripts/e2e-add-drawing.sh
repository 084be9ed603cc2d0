#!/usr/bin/env bash
# Adds a drawing by keyboard in the real program under Xvfb and takes a screenshot of the
# Drawings window afterwards, for a person to look at. Needs xvfb, openbox (keyboard focus
# wants a window manager), xdotool and imagemagick.
#   scripts/e2e-add-drawing.sh [build-dir] [screenshot.png]
set -euo pipefail
build_dir=$(realpath "${1:-build}")
shot=$(realpath -m "${2:-e2e-add-drawing.png}")
for tool in xvfb-run openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build_dir/tools/make_sample_lottery" "$work/E2E.db"

cat >"$work/session.sh" <<SESSION
#!/usr/bin/env bash
export HOME="$work" XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 -p "\$XDG_RUNTIME_DIR"
openbox & sleep 0.5
"$build_dir/app/drawkeep" "$work/E2E.db" & program=\$!
sleep 2
xdotool windowfocus --sync "\$(xdotool search --name Drawkeep | head -1)"
# Drawing menu, Add new drawing; today's date stays; six numbers; OK.
xdotool key alt+d; sleep 0.3; xdotool key a; sleep 1
for number in 40 3 17 8 9 22; do xdotool key Tab; xdotool type "\$number"; done
xdotool key Return; sleep 1
import -window root "$shot"
kill \$program
SESSION
chmod +x "$work/session.sh"
xvfb-run -a -s "-screen 0 1100x760x24" "$work/session.sh" 2>/dev/null
echo "screenshot: $shot (the newest line should read 03 08 09 17 22 40 under today's date)"
