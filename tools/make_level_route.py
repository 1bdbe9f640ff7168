#!/usr/bin/env python3
"""Writes tests/scenario/scripts/PlayFirstLevel.json: a new player's way through the first level,
played by stick alone. The commander is steered through ground points ("route" steps) the way a
player steers by eye; standing still is letting go of the stick.

The plan: buy soldiers at the recruit tent with the starting money, ring the first outpost, walk
over its medals, sell them at the converter, buy an upgrade in the upgrade area's panel, fetch the
medal left behind and sell it, rebuild the outpost, then ring the main base. Each leg is given
the time it takes at the starting speed plus slack. Standard library only.
Usage: python3 tools/make_level_route.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPEED = 5.0   # the commander's starting speed, units per second
SLACK = 1.35  # room for turns and for soldiers in the way

RECRUIT = (-6.0, -6.0)
CONVERTER = (6.0, -6.0)
UPGRADE = (0.0, -10.0)
OUTPOST1 = (0.0, 24.0)
MAIN_BASE = (0.0, 72.0)

steps = [{"at": 1.0, "tap": "Canvas/MainMenu/TapArea"}]
t = 1.5
pos = (0.0, 0.0)
marks = {}


def route(points):
    """Steer through the points; the next step comes once the walk is done."""
    global t, pos
    length = 0.0
    here = pos
    for p in points:
        length += math.dist(here, p)
        here = p
    steps.append({"at": round(t, 2), "route": [[round(x, 2), round(z, 2)] for x, z in points]})
    t += length / SPEED * SLACK + 0.3
    pos = points[-1]


def ring(centre, radius, start_deg, turns, clockwise=False):
    """A loop around a zone, starting on its circle at start_deg."""
    n = 16
    sign = -1 if clockwise else 1
    return [(centre[0] + radius * math.cos(math.radians(start_deg + sign * 360.0 * i / n)),
             centre[1] + radius * math.sin(math.radians(start_deg + sign * 360.0 * i / n)))
            for i in range(int(n * turns) + 1)]


def stand(seconds):
    global t
    t += seconds


def tap(path, wait=0.3):
    global t
    steps.append({"at": round(t, 2), "tap": path})
    t += wait


def mark(name):
    marks[name] = round(t, 2)


# Soldiers: the starting money buys ten at the tent.
route([RECRUIT])
stand(6.0)
mark("recruited")
# The first outpost: come from below and ring it, ending across the tail of the chain.
route([(0.0, 14.0)] + ring(OUTPOST1, 8.0, -90.0, 1.2))
stand(3.0)
mark("captured")
# Its medals scatter around it; walk over them.
route(ring(OUTPOST1, 0.8, -90.0, 1.0) + ring(OUTPOST1, 1.8, -90.0, 1.0) + ring(OUTPOST1, 2.8, -90.0, 1.0))
mark("collected")
# Sell them.
route([(3.0, 4.0), CONVERTER])
stand(3.0)
mark("converted")
# The upgrade area opens its panel after a second of standing still; buy more carrying capacity.
route([UPGRADE])
stand(1.8)
tap("Canvas/UpgradePanel/Card/Rows/Capacity/Buy")
tap("Canvas/UpgradePanel/Card/Close")
mark("upgraded")
# The medal left behind, then sell it too.
route([(0.0, 4.0)] + ring(OUTPOST1, 2.8, -90.0, 1.0) + ring(OUTPOST1, 1.8, -90.0, 1.0) + ring(OUTPOST1, 0.8, -90.0, 1.0))
route([(3.0, 4.0), CONVERTER])
stand(2.5)
mark("soldAgain")
# Rebuild the outpost: its pad waits at the centre of the wreck.
route([(0.0, 8.0), OUTPOST1])
stand(6.0)
mark("rebuilt")
# The main base: round the west of the second outpost, clear of the patrol east of it, then
# around the base clockwise from the south, across the tail.
route([(-6.0, 40.0), (-8.0, 60.0)] + ring(MAIN_BASE, 9.5, -90.0, 1.2, clockwise=True))
stand(5.0)
mark("won")
steps.append({"at": round(t, 2)})

rows = ',\n'.join('    ' + json.dumps(s, separators=(', ', ': ')) for s in steps)
with open(os.path.join(ROOT, 'tests/scenario/scripts/PlayFirstLevel.json'), 'w') as f:
    f.write('{\n  "steps": [\n' + rows + '\n  ]\n}\n')
print(json.dumps(marks))
