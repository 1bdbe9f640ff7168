"""The campaign's level descriptions, for tools/make_territory.py: one JSON file per level under
tools/levels/ (level01.json, level02.json, ...), read in name order; the order is the play order.

A description is compact. `map` draws the territory, one character per 24 × 24 tile, north row
first: `S` the start tile (the commander's, always at the world origin), `P` other home tiles,
`1` `2` `3` the opponents', `N` neutral ground, `.` no tile (a solid void that cuts the shape).
`zones` place outposts and main bases on tiles by grid offset from `S` ([east, north]); the seed
picks each tile's hidden trees and nudges zones off the tile centre unless an `offset` is given.
Hand-tuned values follow: `obstacles` (solid boxes that shape the loops), `patrols` (with their
size), `smart` groups that roam, the soldier price, medal rewards per zone and the theme. The first level is written out
tile by tile instead (`tiles`), because scenario tests walk its layout by fixed routes.
Standard library only.
"""
import json
import os
import random

TILE = 24
TEAM_OF = {"S": "Player", "P": "Player", "1": "Opponent1", "2": "Opponent2", "3": "Opponent3", "N": "None"}
TREES = [f"Tree{i}" for i in range(1, 9)]


def load(folder):
    """Every description in a folder, in play order, each with its `file` and `number` (1-based)."""
    names = sorted(n for n in os.listdir(folder) if n.endswith('.json'))
    if not names:
        raise SystemExit(f"no level descriptions in {folder}")
    out = []
    for i, name in enumerate(names):
        path = os.path.join(folder, name)
        with open(path) as f:
            try:
                desc = json.load(f)
            except json.JSONDecodeError as e:
                raise SystemExit(f"{path}: not valid JSON: {e}")
        desc["file"] = path
        desc["number"] = i + 1
        out.append(expand(desc))
    return out


def _grid(desc):
    """{(col, row): team} with the start tile at (0, 0), rows growing north."""
    rows = desc["map"]
    start = [(c, r) for r, line in enumerate(rows) for c, ch in enumerate(line) if ch == "S"]
    if len(start) != 1:
        raise SystemExit(f"{desc['file']}: the map needs exactly one start tile S, found {len(start)}")
    sc, sr = start[0]
    grid = {}
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            if ch == ".":
                continue
            if ch not in TEAM_OF:
                raise SystemExit(f"{desc['file']}: unknown map character {ch!r} (use S P 1 2 3 N .)")
            grid[(c - sc, sr - r)] = TEAM_OF[ch]
    width = max(len(line) for line in rows)
    cells = {(c - sc, sr - r) for r in range(len(rows)) for c in range(width)}
    return grid, cells


def expand(desc):
    """Turns a map description into the tile list the builder takes; a tile list passes through."""
    if "tiles" in desc:
        desc.setdefault("voids", [])
        desc["patrols"] = [{"team": p["team"], "centre": p["centre"], "recruits": p.get("recruits", 3)}
                           for p in desc.get("patrols", [])]
        desc["smart"] = []
        return desc
    rng = random.Random(desc.get("seed", desc["number"]))
    grid, cells = _grid(desc)
    zones_at = {}
    for z in desc.get("zones", []):
        cell = tuple(z["tile"])
        if cell not in grid:
            raise SystemExit(f"{desc['file']}: zone {z['id']} stands on {list(cell)}, which has no tile")
        off = z.get("offset")
        if off is None:
            off = [rng.choice((-2, -1, 0, 1, 2)), 0, rng.choice((-2, -1, 0, 1, 2))]
        zones_at.setdefault(cell, []).append((z["kind"], z["id"], off))
    tiles = []
    # Home first, then the opponents: tile numbers read in the order a player meets them.
    order = {"Player": 0, "Opponent1": 1, "Opponent2": 2, "Opponent3": 3, "None": 4}
    for cell in sorted(grid, key=lambda c: (order[grid[c]], c != (0, 0), abs(c[0]) + abs(c[1]), c)):
        hidden = sorted(rng.sample(TREES, rng.choice((1, 2, 3))))
        tiles.append([grid[cell], cell[0] * TILE, cell[1] * TILE, zones_at.get(cell, []), hidden])
    desc["tiles"] = tiles
    desc["voids"] = sorted([c[0] * TILE, c[1] * TILE] for c in cells - set(grid))
    xs = [t[1] for t in tiles]
    zs = [t[2] for t in tiles]
    desc.setdefault("bounds", [min(xs) - 12, max(xs) + 12, min(zs) - 12, max(zs) + 12])
    desc["patrols"] = [_force(desc, p, grid) for p in desc.get("patrols", [])]
    desc["smart"] = [dict(_force(desc, g, grid), roam=g.get("roam", 10)) for g in desc.get("smart", [])]
    return desc


def _force(desc, p, grid):
    """A patrol or smart group {"tile": [col, row], "recruits", "team", "offset"}: centred on its
    tile unless offset."""
    cell = tuple(p["tile"])
    if cell not in grid:
        raise SystemExit(f"{desc['file']}: a group stands on {list(cell)}, which has no tile")
    off = p.get("offset", [0, 0])
    return {"team": p.get("team", grid[cell]), "centre": [cell[0] * TILE + off[0], 0, cell[1] * TILE + off[1]],
            "recruits": p.get("recruits", 3)}


def zone_world(desc):
    """{zone id: (kind, team, world x, world z)}."""
    out = {}
    for team, x, z, zones, _ in desc["tiles"]:
        for kind, zid, p in zones:
            out[zid] = (kind, team, x + p[0], z + p[2])
    return out
