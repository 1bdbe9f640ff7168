#!/usr/bin/env python3
"""Writes tests/scenario/scripts/CaptureLevel.json: the stick input with which the capture scenario
plays the first level (ten soldiers at 5 units per second), and WreckTheOutpost.json: the same ring
round the first outpost, after which the commander leads his squad off to the start tile and waits
there, clear of the outpost its main base rebuilds.

The route is planned by dead reckoning: `go` holds the stick towards a point for as long as the
walk takes, `circle` walks a many-sided loop around a centre. Fights and walls can still make the
commander drift from the plan, so the route leans on walls (`push`) to know where he is again
before ringing the main base. After changing the level or the characters, run this, replay the
scenario and adjust the plan. Standard library only. Usage: python3 tools/make_capture_route.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPEED = 5.0

steps = [{"at": 1.0, "tap": "Canvas/MainMenu/TapArea"}]
t = 1.5
pos = [0.0, 0.0]


def go(x, z):
    global t
    dx, dz = x - pos[0], z - pos[1]
    d = math.hypot(dx, dz)
    steps.append({"at": round(t, 2), "joystick": [round(dx / d, 3), round(dz / d, 3)]})
    t += d / SPEED
    pos[0], pos[1] = x, z


def circle(cx, cz, r, turns, start=-90.0, segments=24, clockwise=False):
    for i in range(1, int(segments * turns) + 1):
        a = math.radians(start + (-1 if clockwise else 1) * 360.0 * i / segments)
        go(cx + r * math.cos(a), cz + r * math.sin(a))


def push(dx, dz, seconds, x=None, z=None):
    # against a wall: where he ends is known whatever the drift before
    global t
    steps.append({"at": round(t, 2), "joystick": [dx, dz]})
    t += seconds
    if x is not None:
        pos[0] = x
    if z is not None:
        pos[1] = z


def stop(seconds):
    global t
    steps.append({"at": round(t, 2), "joystick": None})
    t += seconds


def ring_the_outpost():
    # Ring Outpost1 (0, 24) from below and cut across the tail of the chain.
    go(0, 15)
    circle(0, 24, 9, 0.97)
    go(pos[0] + 9, pos[1] + 1.5)


def write(name):
    rows = ',\n'.join('    ' + json.dumps(s, separators=(', ', ': ')) for s in steps)
    with open(os.path.join(ROOT, 'tests/scenario/scripts', name), 'w') as f:
        f.write('{\n  "steps": [\n' + rows + '\n  ]\n}\n')


ring_the_outpost()
stop(1.5)
# Walk over its medals.
go(0, 21)
circle(0, 24, 3, 1.0)
circle(0, 24, 1.5, 1.0, start=-90)
# Into the corner of the locked western territory and the north wall.
push(-1, 0, 3.0, x=-11.8)
push(0, 1, 13.0, z=83.55)
# Ring Opponent1Base (0, 72) clockwise from the top and cut back across the tail.
go(0, 83)
circle(0, 72, 9.5, 0.97, start=90, clockwise=True)
go(pos[0] - 9, pos[1] - 2)
stop(5)
steps.append({"at": round(t, 2)})
write('CaptureLevel.json')

# The squad's tail keeps to the commander's line, so it leaves the outpost only a chain's length
# (about 60 units) after him: far enough down the start tile, between it and the shop areas.
steps = [{"at": 1.0, "tap": "Canvas/MainMenu/TapArea"}]
t = 1.5
pos = [0.0, 0.0]
ring_the_outpost()
go(9, 4)
go(-9, 4)
go(-9, 16)
stop(30)
steps.append({"at": round(t, 2)})
write('WreckTheOutpost.json')
