"""Checks the campaign's levels before tools/make_territory.py writes them, and prints the level
table. A level passes when:

- its tiles sit on distinct grid cells, every zone stands on a tile of its own team, zone ids are
  unique and a main base's outposts are zones of its team;
- it has exactly one last base, a main base of a team that plays from the start;
- every zone is reachable on foot from the commander's start (a flood over the walkable ground:
  the level's bounds less the voids and obstacles, grown by the agents' radius, and less the
  tiles of the teams still locked when the player comes for that zone);
- every zone can be ringed: the loop round it (the zone's radius plus the soldiers' reach) runs
  over reachable ground, and the squad that closes it (a squad of n closes loops of up to about
  6.3·n units) can be paid for at that point of the campaign.

The economy is played through in campaign order: each level starts with the wallet's 50 and the
squad rebuilt from the soldier upgrade level; the player takes the last base's outposts and then the last base;
each capture costs half its garrison and pays its medals; what is left buys soldier upgrades, the
only thing that carries over. Every other zone (the second and third opponents' once the squad
reaches 11 and 20, which activates them) must be affordable from where that plan stands, but the
plan does not count on its pay. Standard library only.
"""
import math

import territory_levels

START_MONEY = 50
MEDAL_MONEY = {"Bronze": 10, "Silver": 20, "Gold": 30}
ZONES = {  # radius, default medals, garrison
    "Outpost": (3.5, ("Silver", 6), 2),
    "MainBase": (5.0, ("Gold", 5), 4),
}
LOOP_PER_SOLDIER = 6.3
LOOP_MARGIN = 1.5  # the ring runs this far outside the zone's edge
ACTIVATES = {"Opponent2": 11, "Opponent3": 20}
MAX_SOLDIER_LEVEL = 20
AGENT = 0.4
CELL = 0.5


def soldier_upgrade_prices():
    """What the soldier upgrade costs from each level: 100, then 10 % more, then 15 a level."""
    prices = [100.0]
    while len(prices) < MAX_SOLDIER_LEVEL:
        p = prices[-1]
        more = math.trunc(p * 110 / 100)
        prices.append(p + 15 if more > 150 else more)
    return prices


def squad_for(radius):
    return math.ceil(2 * math.pi * (radius + LOOP_MARGIN) / LOOP_PER_SOLDIER)


class Ground:
    """The walkable cells of a level and the ones reachable from the start."""

    def __init__(self, desc, open_teams):
        x0, x1, z0, z1 = desc["bounds"]
        self.x0, self.z0 = x0, z0
        self.nx, self.nz = int((x1 - x0) / CELL), int((z1 - z0) / CELL)
        boxes = [(v[0] - 12, v[0] + 12, v[1] - 12, v[1] + 12) for v in desc["voids"]]
        boxes += [(o["at"][0] - o["size"][0] / 2, o["at"][0] + o["size"][0] / 2,
                   o["at"][1] - o["size"][1] / 2, o["at"][1] + o["size"][1] / 2) for o in desc.get("obstacles", [])]
        # A locked team's tiles keep their blockers up until the team is activated.
        boxes += [(x - 11.8, x + 11.8, z - 11.8, z + 11.8) for team, x, z, _, _ in desc["tiles"] if team not in open_teams]
        self.free = bytearray(b"\x01") * (self.nx * self.nz)
        edge = [(x0 - 1, x0 + AGENT, z0 - 1, z1 + 1), (x1 - AGENT, x1 + 1, z0 - 1, z1 + 1),
                (x0 - 1, x1 + 1, z0 - 1, z0 + AGENT), (x0 - 1, x1 + 1, z1 - AGENT, z1 + 1)]
        for a, b, c, d in boxes + edge:
            # Cells whose centre lies inside the box grown by the agents' radius.
            i0, i1 = max(0, math.ceil((a - AGENT - x0) / CELL - 0.5)), min(self.nx - 1, math.floor((b + AGENT - x0) / CELL - 0.5))
            j0, j1 = max(0, math.ceil((c - AGENT - z0) / CELL - 0.5)), min(self.nz - 1, math.floor((d + AGENT - z0) / CELL - 0.5))
            for i in range(i0, i1 + 1):
                row = i * self.nz
                self.free[row + j0:row + j1 + 1] = bytes(max(0, j1 - j0 + 1))
        self.reached = bytearray(self.nx * self.nz)
        start = self.cell(0, 0)
        if start is None or not self.free[start]:
            return
        stack = [start]
        self.reached[start] = 1
        while stack:
            c = stack.pop()
            i, j = divmod(c, self.nz)
            for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                a, b = i + di, j + dj
                if 0 <= a < self.nx and 0 <= b < self.nz:
                    k = a * self.nz + b
                    if self.free[k] and not self.reached[k]:
                        self.reached[k] = 1
                        stack.append(k)

    def cell(self, x, z):
        i, j = int((x - self.x0) / CELL), int((z - self.z0) / CELL)
        if 0 <= i < self.nx and 0 <= j < self.nz:
            return i * self.nz + j
        return None

    def reachable(self, x, z):
        c = self.cell(x, z)
        return c is not None and self.reached[c] == 1

    def ring_reachable(self, x, z, radius):
        steps = max(24, int(2 * math.pi * radius / CELL))
        return all(self.reachable(x + radius * math.cos(2 * math.pi * k / steps),
                                  z + radius * math.sin(2 * math.pi * k / steps)) for k in range(steps))


def zone_facts(desc):
    """[(id, kind, team, x, z, radius, medal money, garrison)] of a level."""
    out = []
    for zid, (kind, team, x, z) in territory_levels.zone_world(desc).items():
        radius, (medal, count), garrison = ZONES[kind]
        m = desc.get("medals", {}).get(zid, {})
        money = MEDAL_MONEY[m.get("MedalType", medal)] * m.get("RewardMedalCount", count)
        out.append((zid, kind, team, x, z, radius, money, garrison))
    return out


def structure(desc):
    problems = []
    name = f"Level{desc['number']} ({desc['file']})"
    cells = {}
    for team, x, z, zones, _ in desc["tiles"]:
        if (x, z) in cells:
            problems.append(f"{name}: tiles of {cells[(x, z)]} and {team} share the cell at {x}, {z}")
        cells[(x, z)] = team
    if cells.get((0, 0)) != "Player":
        problems.append(f"{name}: the start tile at the origin must be the player's")
    facts = zone_facts(desc)
    ids = [f[0] for f in facts]
    for zid in set(ids):
        if ids.count(zid) > 1:
            problems.append(f"{name}: zone id {zid} is used {ids.count(zid)} times")
    team_of = {f[0]: (f[1], f[2]) for f in facts}
    for base, outposts in desc["outposts"].items():
        if team_of.get(base, ("", ""))[0] != "MainBase":
            problems.append(f"{name}: {base} has outposts but is not a main base")
        for o in outposts:
            if o not in team_of or team_of[o][1] != team_of.get(base, ("", ""))[1]:
                problems.append(f"{name}: outpost {o} of {base} is not a zone of the same team")
    last = [desc["lastBase"]] if desc["lastBase"] in team_of else []
    active = set(desc.get("activeTeams", ["Player", "Opponent1", "None"]))
    if len(last) != 1:
        problems.append(f"{name}: the last base {desc['lastBase']} is not a zone of the level")
    elif team_of[last[0]][0] != "MainBase" or team_of[last[0]][1] not in active:
        problems.append(f"{name}: the last base must be a main base of a team that plays from the start")
    if not isinstance(desc.get("soldierPrice"), int) or desc["soldierPrice"] <= 0:
        problems.append(f"{name}: the soldier price must be a positive whole number")
    return problems


def plan(desc, soldier_level):
    """Plays the level's economy; returns (problems, money left, squad peak)."""
    name = f"Level{desc['number']} ({desc['file']})"
    problems = []
    active = set(desc.get("activeTeams", ["Player", "Opponent1", "None"]))
    phases = {"Opponent1": active, "Opponent2": active | {"Opponent2"}, "Opponent3": active | {"Opponent2", "Opponent3"}}
    grounds = {}
    facts = zone_facts(desc)
    rank = {"Opponent1": 0, "Opponent2": 1, "Opponent3": 2}
    outposts = {o for os_ in desc["outposts"].values() for o in os_}
    required = {desc["lastBase"], *desc["outposts"].get(desc["lastBase"], [])}

    def order(f):
        zid, kind, team, x, z = f[:5]
        return (zid == desc["lastBase"], rank.get(team, 3), zid not in outposts, math.hypot(x, z))
    money, squad, peak = START_MONEY, soldier_level, soldier_level
    price = desc["soldierPrice"]
    for zid, kind, team, x, z, radius, reward, garrison in sorted(facts, key=order):
        open_teams = frozenset(phases.get(team, active) | {team})
        if open_teams not in grounds:
            grounds[open_teams] = Ground(desc, open_teams)
        ground = grounds[open_teams]
        if not ground.reachable(x, z):
            problems.append(f"{name}: zone {zid} at {x}, {z} cannot be reached from the start")
            continue
        if not ground.ring_reachable(x, z, radius + LOOP_MARGIN):
            problems.append(f"{name}: the loop round zone {zid} is cut by a wall, a void or an obstacle")
        need = max(squad_for(radius) + garrison // 2, ACTIVATES.get(team, 0))
        buy = max(0, need - squad)
        if buy * price > money:
            problems.append(f"{name}: zone {zid} needs a squad of {need}; with {squad} soldiers and "
                            f"{money} money at {price} a soldier it cannot be paid for")
            continue
        peak = max(peak, need)
        if zid not in required:
            continue  # a side conquest: it must be affordable, but the plan does not count on its pay
        money -= buy * price
        squad = need - garrison // 2
        money += reward
    return problems, money, peak


def walk(levels):
    """Plays the campaign in order: [(desc, problems, soldier level at start, money left, peak)]."""
    prices = soldier_upgrade_prices()
    soldier_level = 1
    out = []
    for desc in levels:
        problems = structure(desc)
        plan_problems, left, peak = plan(desc, soldier_level) if not problems else ([], 0, 0)
        out.append((desc, problems + plan_problems, soldier_level, left, peak))
        while soldier_level < MAX_SOLDIER_LEVEL and left >= prices[soldier_level - 1]:
            left -= prices[soldier_level - 1]
            soldier_level += 1
    return out


def validate(levels):
    return [p for _, problems, *_ in walk(levels) for p in problems]


def report(levels):
    lines = ["| level | tiles | size | outposts | main bases | patrols (soldiers) | smart groups | opponents | soldier price | "
             "zone rewards | squad at start | squad peak | money left | theme |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for desc, problems, level, left, peak in walk(levels):
        facts = zone_facts(desc)
        x0, x1, z0, z1 = desc["bounds"]
        teams = sorted({f[2] for f in facts})
        patrols = desc["patrols"]
        lines.append(f"| {desc['number']} | {len(desc['tiles'])} | {x1 - x0}×{z1 - z0} | "
                     f"{sum(f[1] == 'Outpost' for f in facts)} | {sum(f[1] == 'MainBase' for f in facts)} | "
                     f"{len(patrols)} ({sum(p['recruits'] + 1 for p in patrols)}) | {len(desc['smart'])} | {len(teams)} | "
                     f"{desc['soldierPrice']} | {sum(f[6] for f in facts)} | {level} | {peak} | {left} | "
                     f"{desc['theme']['name']} |")
    return lines
