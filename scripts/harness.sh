#!/usr/bin/env bash
# The reliability harness against the real program: the soak under ASan and UBSan, kills in the
# middle of saves, and broken and hostile profiles. --short (the default) is what CI runs, in
# one to two minutes on two cores once the sanitizer build is there; --long is the release check
# (an hour of soak, a thousand kills, every truncation of a profile), run with the fuzz target's
# long run beside it: scripts/fuzz-profile.sh --runs 10000000.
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
