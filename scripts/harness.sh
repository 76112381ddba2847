#!/usr/bin/env bash
# The reliability harness against the real program: the soak under ASan and UBSan, kills in the
# middle of saves, broken and hostile profiles, mutated input scripts and signals at random
# moments of a window session. --short (the default) is what CI runs, in one to two minutes on two
# cores once the sanitizer build is there; --long is the release check (an hour of soak, a
# thousand kills, every truncation of a profile, thousands of mutated scripts, every signal at
# every stretch of a session), with the fuzz targets' long runs after it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:---short}"
case "$mode" in
    --short | --long) ;;
    *) echo "usage: $0 [--short | --long]" >&2; exit 2 ;;
esac
python3 "$root/scripts/soak.py" "$mode"
python3 "$root/scripts/kill-saves.py" "$mode"
python3 "$root/scripts/hostile-profiles.py" "$mode"
python3 "$root/scripts/mutate-scripts.py" "$mode"
python3 "$root/scripts/signals.py" "$mode"
if [[ "$mode" == --long ]]; then
    "$root/scripts/fuzz-profile.sh" --runs 10000000
    "$root/scripts/fuzz-input.sh" --runs 10000000
fi
