#!/usr/bin/env python3
"""The soak's plan of processes: each script within the game's cap, the hour spent in full."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import soak  # noqa: E402

# InputScript::MaxFileBytes: the game refuses a larger script with exit code 2.
SCRIPT_CAP = 64 << 20


class SoakPlan(unittest.TestCase):
    def test_the_longest_process_script_stays_under_the_game_cap(self):
        lines, _ = soak.session_script(soak.most_cycles(1), 1)
        self.assertLessEqual(soak.script_bytes(lines), soak.SCRIPT_BYTES)
        self.assertLess(soak.script_bytes(lines), SCRIPT_CAP)

    def test_an_hour_is_spent_in_full_however_fast_the_machine(self):
        most = soak.most_cycles(1)
        for per_cycle in (0.5, 3, 40, 300):  # a fast machine's cycle to a slow one's
            with self.subTest(per_cycle=per_cycle):
                left, processes = 3600.0, []
                while not processes or left >= soak.SHORTEST_PROCESS:
                    processes.append(soak.process_cycles(left, per_cycle, most))
                    left -= processes[-1] * per_cycle
                self.assertTrue(all(2 <= c <= most for c in processes), processes)
                self.assertLess(abs(left), max(soak.SHORTEST_PROCESS, per_cycle), processes)


if __name__ == "__main__":
    unittest.main()
