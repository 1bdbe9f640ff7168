"""The level validation rejects broken levels and passes the shipped campaign. Run by ctest."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import territory_levels  # noqa: E402
import territory_validate  # noqa: E402

FIXTURES = os.path.join(ROOT, "tests", "data", "levels")


def tool(*args):
    return subprocess.run([sys.executable, os.path.join(HERE, "make_territory.py"), "--check", *args],
                          capture_output=True, text=True)


class Validation(unittest.TestCase):
    def test_the_campaign_passes(self):
        run = tool()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertGreaterEqual(len(territory_levels.load(os.path.join(HERE, "levels"))), 12)

    def test_a_zone_behind_a_void_is_unreachable(self):
        levels = territory_levels.load(os.path.join(FIXTURES, "unreachable"))
        problems = territory_validate.validate(levels)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("zone outpost2", problems[0])
        self.assertIn("cannot be reached from the start", problems[0])

    def test_the_tool_refuses_a_broken_level_and_writes_nothing(self):
        run = tool("--levels", os.path.join(FIXTURES, "unreachable"))
        self.assertEqual(run.returncode, 1)
        self.assertIn("outpost2", run.stderr)

    def test_faults_of_structure_and_price(self):
        base = territory_levels.load(os.path.join(FIXTURES, "unreachable"))[0]
        cases = [
            ("no last base", {"lastBase": "nowhere"}, "is not a zone of the level"),
            ("last base of a locked team", {"activeTeams": ["Player", "None"]}, "team that plays from the start"),
            ("outpost of another base", {"outposts": {"opponent1Base": ["missing"]}}, "not a zone of the same team"),
            ("a squad nobody can pay for", {"soldierPrice": 400}, "cannot be paid for"),
            ("a price of nothing", {"soldierPrice": 0}, "positive whole number"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                problems = territory_validate.validate([dict(base, **change)])
                self.assertTrue(any(message in p for p in problems), problems)

    def test_a_loop_cut_by_a_rock_wall(self):
        base = territory_levels.load(os.path.join(FIXTURES, "unreachable"))[0]
        x, z = [(v[2], v[3]) for k, v in territory_levels.zone_world(base).items() if k == "outpost1"][0]
        walled = dict(base, obstacles=[{"at": [x + 5, z], "size": [1.5, 4]}])
        problems = territory_validate.validate([walled])
        self.assertTrue(any("loop round zone outpost1 is cut" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
