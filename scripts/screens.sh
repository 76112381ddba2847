#!/usr/bin/env bash
# Headless screenshots of every view, in every language, at the interface's own text size and
# the largest, on a wide phone, the field's shape, a tablet and a small screen, to look at by eye.
# A developer's tool, not a test.
#
#   scripts/screens.sh [GLIDEFIRE_EXE] [OUTDIR]      (defaults: build/ci/glidefire, screens/)
#
# Each picture is OUTDIR/LANGUAGE/SIZE/VIEW_SCREEN.png, SIZE being "text0" or "text2".
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build/ci/glidefire}"
out="${2:-$root/screens}"
[ -x "$exe" ] || { echo "no program at $exe: build it first (cmake --preset ci && cmake --build --preset ci)" >&2; exit 1; }
scripts="$(mktemp -d)"
trap 'rm -rf "$scripts"' EXIT

# view|frames|extra settings (JSON members)|script lines (separated by ;)|ads
views=(
  "menu|10|||reward"
  "help|10||5 click GameManager.helpButton|reward"
  "shop|12||5 click GameManager.upgradesButton;7 click UpgradesView.upgradesButtons[3]|reward"
  "shopRefused|14||5 click GameManager.upgradesButton;7 click UpgradesView.upgradesButtons[7];9 click UpgradesView.buyBtn|reward"
  "records|10||5 click RecordsView.openBtn|reward"
  "settings|10||5 click SettingsView.openBtn|reward"
  "pause|70||5 click GameManager.startGame;65 click GameManager.pauseBtn|reward"
  "pauseSettings|75||5 click GameManager.startGame;65 click GameManager.pauseBtn;68 click SettingsView.openBtnPause|reward"
  "run|150||5 click GameManager.startGame|reward"
  "runLeftHanded|150|\"leftHanded\": true|5 click GameManager.startGame|reward"
  "fireHint|150|\"hintsDone\": {\"steering\": true}|5 click GameManager.startGame|reward"
  "gameOver|800||5 click GameManager.startGame|reward"
  "milestone|40||5 click GameManager.startGame;20 click GameManager.pauseBtn;25 click PauseView.backToMainMenuBtn|reward"
  "noVideo|40||20 click GameManager.rewardAdButton|never"
)
screens=(2400x1080 1950x1080 1440x1080 960x540)
# Records with a few runs and milestones to show, as a player who has played a while has them.
records='{"runs": [{"points": 128450, "seconds": 754, "date": "2025-03-14"}, {"points": 96120, "seconds": 612, "date": "2025-12-01"}, {"points": 4410, "seconds": 65, "date": null}], "milestones": {"firstRun": "2025-03-01", "firstKill": "2025-03-01", "survivor": "2025-03-14"}}'

for language in en es de; do
  for size in 0 2; do
    dir="$out/$language/text$size"
    mkdir -p "$dir"
    for entry in "${views[@]}"; do
      IFS='|' read -r view frames extra lines ads <<<"$entry"
      printf '%s\n' "${lines//;/$'\n'}" > "$scripts/$view.txt"
      for screen in "${screens[@]}"; do
        data="$(mktemp -d)"
        printf '{"textSize": %s, "language": "%s"%s}\n' "$size" "$language" "${extra:+, $extra}" > "$data/settings.json"
        [ "$view" = records ] && printf '%s\n' "$records" > "$data/records.json"
        "$exe" --headless --seed 7 --frames "$frames" --data-dir "$data" --input "$scripts/$view.txt" --ads "$ads" \
          --screen "$screen" --screenshot "$dir/${view}_$screen.png" >/dev/null
        rm -rf "$data"
      done
    done
  done
done
echo "screenshots in $out"
