#!/usr/bin/env python3
"""Writes Loop Legion's territory content: the team materials, the map-tile and zone templates,
the medals and money objects, the campaign's levels and the game scene's list of them.

Assets/Game/Materials/{Floor,Inside,Trees}<Team>.json and the medal materials,
Assets/Game/Prefabs/Territory/{MapTile,Outpost,MainBase}.json, Assets/Game/Prefabs/Economy/*,
Assets/Game/Prefabs/UI/MoneyImage.json, Assets/Game/Prefabs/Levels/Level<n>.json from the level
descriptions in tools/levels/ (tools/territory_levels.py reads them), and the `Levels` children and
the ThemeManager's themes of Assets/Game/Scenes/GameScene.json (tools/territory_scene.py; the rest
of the scene is left byte for byte). The defenders, patrols, base controllers and each level's
navigation mesh come from tools/territory_forces.py. Every level is validated first
(tools/territory_validate.py) and nothing is written when one fails. The output is the same on
every run; standard library only.

Usage: python3 tools/make_territory.py [--check] [--levels DIR]
  --check        validate and print the level table, write nothing
  --levels DIR   read the descriptions from DIR instead of tools/levels
"""
import argparse
import json
import math
import os
import sys

import territory_areas
import territory_forces as forces
import territory_levels
import territory_scene
import territory_validate

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
M = 'Assets/Game/Materials/'

parser = argparse.ArgumentParser(description="Writes the territory content and the campaign's levels.")
parser.add_argument("--check", action="store_true", help="validate the levels and write nothing")
parser.add_argument("--levels", default=os.path.join(ROOT, "tools", "levels"), help="folder of level descriptions")
ARGS = parser.parse_args()

# Every level is checked before anything is written.
LEVELS = territory_levels.load(ARGS.levels)
for line in territory_validate.report(LEVELS):
    print(line)
PROBLEMS = territory_validate.validate(LEVELS)
if PROBLEMS:
    for problem in PROBLEMS:
        print("error: " + problem, file=sys.stderr)
    sys.exit(1)


def mat(name):
    return {"asset": M + name + ".json"}


def ref(i, comp=None):
    r = {"ref": i}
    if comp:
        r["component"] = comp
    return r


def write(path, data):
    if ARGS.check:
        return
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(data, f, indent=1)
        f.write('\n')


def material(name, color, **extra):
    fields = {"color": color}
    fields.update(extra)
    write(M + name + '.json', {"type": "Material", "fields": fields})


TEAMS = {
  # floor, inside, tree tint
  "Player":    ("#86BCE0", "#4E97CB", "#C6E2F7"),
  "Opponent1": ("#F0AC80", "#E0804A", "#FAD9C4"),
  "Opponent2": ("#F3D07C", "#EBB53E", "#FBEAC0"),
  "Opponent3": ("#E2B5CF", "#D58DB5", "#F4DCEA"),
  "None":      ("#C9CCD1", "#8E939A", "#D9DBDE"),
}
for team, (floor, inside, tree) in TEAMS.items():
    material("Floor" + team, floor)
    material("Inside" + team, inside)
    material("Trees" + team, tree)
for name, color in (("MedalBronze", "#CD7F32"), ("MedalSilver", "#EEF3F8"), ("MedalGold", "#FFC93C"),
                    ("Rubble", "#7A7D82"), ("LockDark", "#5B5F66"), ("Banknote", "#6BBF59")):
    material(name, color)

def mr(mesh, materials, shadows=True):
    return {"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": materials, "castShadows": shadows}}
def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    o.update(kw)
    if pos is not None: o["position"] = pos
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o
def circle(r, n=40, y=0.05):
    return [[round(r*math.cos(2*math.pi*i/n), 3), y, round(r*math.sin(2*math.pi*i/n), 3)] for i in range(n)]

# ---------------------------------------------------------------- map tile
TILE = 24
trees = []
spots = [(-9, -9, "Tree"), (9.5, -8, "PineTree"), (-8.5, 9, "PineTree"), (9, 9.5, "Tree"),
         (-10, -4.5, "Tree"), (10, 4, "PineTree"), (-4, 10, "Tree"), (4.5, -10, "PineTree")]
for i, (x, z, mesh) in enumerate(spots):
    s = 1.6 + 0.25 * (i % 3)
    trees.append(obj(f"Tree{i+1}", [x, 0, z], [mr(mesh, [mat("TreesNone")]),
                 {"type": "TreeScripts", "fields": {"_renderer": {"ref": f"tile/Tree{i+1}", "component": "MeshRenderer"}}}],
                 scale=[s, s, s], rotation=[0, (i * 47) % 360, 0]))
lock = obj("LockedMarker", [0, 0, 0], None, [
    obj("Body", [0, 1.0, 0], [mr("Box", [mat("LockDark")])], scale=[1.8, 1.4, 0.6]),
    obj("Shackle", [0, 1.9, 0], [mr("Ring", [mat("LockDark")])], scale=[1.5, 1, 1.5], rotation=[90, 0, 0]),
])
write('Assets/Game/Prefabs/Territory/MapTile.json', {
  "id": "tile", "name": "MapTile",
  "components": [{"type": "MapTile", "fields": {
      "Decorator": {"ref": "tile/Floor", "component": "MapTileDecorator"},
      "_mapTileCollider": {"ref": "tile/Blocker", "component": "BoxCollider"},
      "LockedUI": {"ref": "tile/LockedMarker"}}}],
  "children": [
    obj("Floor", [0, 0, 0], [mr("Plane", [mat("FloorNone")], False),
        {"type": "MapTileDecorator", "fields": {"_renderer": {"ref": "tile/Floor", "component": "MeshRenderer"}}}],
        scale=[TILE, 1, TILE], layer="Ground"),
    obj("Blocker", [0, 2, 0], [{"type": "BoxCollider", "fields": {"size": [TILE - 0.4, 4, TILE - 0.4]}}]),
    lock,
  ] + trees,
})

# ---------------------------------------------------------------- zones
forces.defender_prefabs(write)


def side(zid, team, props, posts, main=False):
    sname = "PlayerNormalZone" if team == "Player" else "OpponentNormalZone"
    mats = mat("Team" + ("Player" if team == "Player" else "Opponent1"))
    base = f"{zid}/Normal/{sname}"
    kids = []
    for p in props:
        kids.append(obj(p[0], p[1], [mr(p[2], [mats])], scale=p[3], rotation=[0, p[4], 0]))
    kids.append(obj("Flag", [0, 0, 0], [{"type": "Flag"}], [
        obj("Pole", [0, 1.9, 0], [mr("Cylinder", [mats])], scale=[0.12, 3.8, 0.12]),
        obj("Cloth", [0.75, 3.3, 0], [mr("Box", [mats])], scale=[1.4, 0.9, 0.06]),
        obj("Knob", [0, 3.85, 0], [mr("Sphere", [mats])], scale=[0.22, 0.22, 0.22])]))
    items = []
    for i, (x, z, rot) in enumerate(posts):
        sid = f"{zid}{'P' if team == 'Player' else 'O'}Guard{i+1}"
        kids.append(forces.post_soldier(sid, f"Guard{i+1}", [x, 0, z], rot, team == "Player"))
        items.append({"ref": sid})
    comps = [{"type": "ZoneEngagementItems", "fields": {
        "EngagementItems": items, "Flag": {"ref": f"{base}/Flag", "component": "Flag"}}}]
    if team == "Player":
        kids.append(obj("PlayerSpawn", [0, 0, -1.0]))
        comps.append(forces.player_base_controller(base, [i["ref"] for i in items]))
    elif main:
        kids.append(forces.enemy_base_controller(zid, base))
    return obj(sname, [0, 0, 0], comps, kids, **({"active": False} if team == "Player" else {}))

def capture_calls(zid):
    # the wreck bursts, the fallen side's flag topples and the camera shakes
    return [{"target": {"ref": zid}, "component": "CaptureParticle", "method": "PlayExplosionParticles"},
            {"target": {"ref": zid}, "component": "ZoneController", "method": "FallTheFlag"},
            {"target": {"ref": zid}, "component": "CapturableZone", "method": "ActivateCameraShake"}]

def particles(name, color, count, speed, size, lifetime, gravity, fade_to):
    return obj(name, [0, 0.5, 0], [{"type": "ParticleSystem", "fields": {
        "main": {"duration": 0.6, "looping": False, "playOnAwake": False, "startLifetime": lifetime,
                 "startSpeed": speed, "startSize": size, "startColor": color, "gravityModifier": gravity,
                 "simulationSpace": "World", "maxParticles": count},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
        "shape": {"shapeType": "Sphere", "radius": 1.0},
        "colorOverLifetime": {"enabled": True, "gradient": [
            {"time": 0, "color": "#FFFFFFFF"}, {"time": 0.5, "color": "#FFFFFFDD"}, {"time": 1, "color": fade_to}]}}}])

def burst():
    return obj("CaptureBurst", [0, 0, 0], None, [
        particles("Dust", "#B9BCC2", 40, [2.0, 4.5], [0.6, 1.3], [0.8, 1.4], -0.05, "#8E939A00"),
        particles("Sparks", "#FFC93C", 36, [6.0, 11.0], [0.12, 0.25], [0.4, 0.8], 0.8, "#D55E0000")])

def zone(name, basetype, radius, medal, count, price, props, posts, wreck):
    zid = "zone"
    rebuild_components, rebuild_volume = territory_areas.rebuild_machine(zid, radius, 5)
    normal = obj("Normal", [0, 0, 0], None, [side(zid, "Player", props, posts),
                                              side(zid, "Opponent", props, posts, basetype == "Main")])
    locked = obj("Locked", [0, 0, 0], [{"type": "ZoneLockedInBase"}],
                 [obj(p[0], p[1], [mr(p[2], [mat("TeamLocked")])], scale=p[3], rotation=[0, p[4], 0]) for p in props]
                 + [obj("Padlock", [0, 0, 0], None, [
                     obj("Body", [0, 3.2, 0], [mr("Box", [mat("LockDark")])], scale=[1.2, 1.0, 0.4]),
                     obj("Shackle", [0, 3.85, 0], [mr("Ring", [mat("LockDark")])], scale=[1.0, 1, 1.0], rotation=[90, 0, 0])])])
    destroyed = obj("Destroyed", [0, 0, 0], None, [obj(w[0], w[1], [mr(w[2], [mat("Rubble")])], scale=w[3], rotation=w[4]) for w in wreck],
                    active=False)
    rebuild = obj("RebuildArea", [0, 0, 0], None, [
        obj("Pad", [0, 0.06, 0], [mr("Ring", [mat("PoleWhite")], False)], scale=[radius * 1.2, 1, radius * 1.2]),
        obj("Hammer", [0, 0.9, radius * 0.55], [mr("House", [mat("TeamNone")])], scale=[1.4, 1.4, 1.4]),
        obj("PriceCanvas", [0, 4.4, radius * 0.55], [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [400, 160]}},
            {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}},
            {"type": "ZonePriceCanvas", "fields": {"_priceText": {"ref": f"{zid}/RebuildArea/PriceCanvas/Price", "component": "Text"}}}],
            [obj("Price", None, [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                {"type": "Text", "fields": {"text": f"${price}", "fontSize": 120, "color": "#FFFFFF", "alignment": "MiddleCenter",
                                            "bold": True, "outlineColor": "#1D3557", "outlineWidth": 10}}])],
            scale=[0.01, 0.01, 0.01], rotation=[50, 0, 0]), rebuild_volume], active=False)
    rebuild["components"] = rebuild_components
    return {
      "id": zid, "name": name, "layer": "Environment",
      "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": radius, "center": [0, 1, 0]}},
        {"type": "CapturableZone", "fields": {"Basetype": basetype, "ZoneController": {"ref": zid, "component": "ZoneController"},
            "OnCaptureEvent": capture_calls(zid)}},
        {"type": "ZoneEngagementItemsController", "fields": {
            "PlayerEngagementItems": {"ref": f"{zid}/Normal/PlayerNormalZone", "component": "ZoneEngagementItems"},
            "OpponentEngagementItems": {"ref": f"{zid}/Normal/OpponentNormalZone", "component": "ZoneEngagementItems"}}},
        {"type": "ZoneController", "fields": {
            "RebuildableArea": True, "MedalType": medal, "RewardMedalCount": count, "ReconstructMoneyAmount": price,
            "ZoneEngagementItemsController": {"ref": zid, "component": "ZoneEngagementItemsController"},
            "DottedLine": {"ref": f"{zid}/Outline", "component": "LineRenderer"},
            "Inside": {"ref": f"{zid}/Inside", "component": "MeshRenderer"},
            "ZoneNormalTransform": {"ref": f"{zid}/Normal"},
            "ZoneLockedTransform": {"ref": f"{zid}/Locked"},
            "ZoneDestroyedTransform": {"ref": f"{zid}/Destroyed"},
            "ZoneLockedInBase": {"ref": f"{zid}/Locked", "component": "ZoneLockedInBase"},
            "PlayerNormalZone": {"ref": f"{zid}/Normal/PlayerNormalZone"},
            "OpponentNormalZone": {"ref": f"{zid}/Normal/OpponentNormalZone"},
            "RebuildArea": {"ref": f"{zid}/RebuildArea"},
            "RebuildAreaReferences": {"ref": f"{zid}/RebuildArea", "component": "RebuildAreaReferences"},
            "CanvasPrice": {"ref": f"{zid}/RebuildArea/PriceCanvas"}}},
        {"type": "StarMedalController", "fields": {"WaitForMedalSpawn": 1, "RandomOffsetMultiplier": radius * 0.8}},
        {"type": "CaptureParticle", "fields": {"particlesExplosions": [
            {"ref": f"{zid}/CaptureBurst/Dust", "component": "ParticleSystem"},
            {"ref": f"{zid}/CaptureBurst/Sparks", "component": "ParticleSystem"}]}}],
      "children": [
        obj("Outline", [0, 0, 0], [{"type": "LineRenderer", "fields": {
            "positions": circle(radius), "useWorldSpace": False, "loop": True, "startWidth": 0.7, "endWidth": 0.7,
            "pattern": "Dotted", "patternLength": 1.2, "alignment": "Flat", "materials": [mat("TeamNone")], "castShadows": False}}]),
        obj("Inside", [0, 0.03, 0], [mr("Disc", [mat("InsideNone")], False)], scale=[radius * 2 - 0.5, 1, radius * 2 - 0.5]),
        normal, locked, destroyed, rebuild, burst()]}

outpost_props = [("Tent", [-1.4, 0, 0.6], "Tent", [2.2, 2.0, 2.2], 20), ("Crate", [1.5, 0.4, -0.6], "Box", [0.8, 0.8, 0.8], 15)]
outpost_posts = [(1.6, 1.6, 200), (-1.6, -1.4, 160)]
outpost_wreck = [("Rubble1", [-1.2, 0.25, 0.5], "Rock", [1.6, 0.7, 1.4], [0, 20, 0]),
                 ("Rubble2", [1.3, 0.2, -0.4], "Rock", [1.1, 0.5, 1.2], [0, 70, 0]),
                 ("Canvas", [-0.3, 0.15, 1.4], "Tent", [2.0, 0.6, 2.0], [12, 40, 8]),
                 ("Pole", [0.4, 0.1, 0.2], "Cylinder", [0.08, 1.6, 0.08], [0, 0, 80])]
write('Assets/Game/Prefabs/Territory/Outpost.json',
      zone("Outpost", "Small", 3.5, "Silver", 6, 60, outpost_props, outpost_posts, outpost_wreck))
base_props = [("Tower", [-2.2, 0, 1.2], "Tower", [2.4, 2.6, 2.4], 0), ("Barracks", [2.0, 0, 1.4], "House", [3.2, 2.6, 2.6], 180),
              ("Tent", [-1.8, 0, -2.2], "Tent", [2.0, 1.8, 2.0], 30), ("Crate", [2.4, 0.4, -1.8], "Box", [0.8, 0.8, 0.8], 10)]
base_posts = [(0.0, -2.8, 180), (3.2, -0.6, 120), (-3.2, -0.4, 240), (0.2, 3.2, 0)]
base_wreck = [("Rubble1", [-2.0, 0.3, 1.0], "Rock", [2.4, 0.9, 2.0], [0, 10, 0]),
              ("Rubble2", [2.0, 0.3, 1.2], "Rock", [2.6, 0.8, 2.2], [0, 50, 0]),
              ("Tower", [-2.4, 0.5, -1.6], "Tower", [2.0, 1.2, 2.0], [0, 0, 75]),
              ("Roof", [1.8, 0.2, -1.8], "Tent", [2.4, 0.6, 2.2], [10, 80, 6])]
write('Assets/Game/Prefabs/Territory/MainBase.json',
      zone("MainBase", "Main", 5.0, "Gold", 5, 150, base_props, base_posts, base_wreck))

# ---------------------------------------------------------------- medals and money
for kind, m in (("Bronze", "MedalBronze"), ("Silver", "MedalSilver"), ("Gold", "MedalGold")):
    write(f'Assets/Game/Prefabs/Economy/Medal{kind}.json', {
        "id": "medal", "name": f"Medal{kind}", "layer": "Collectable",
        "components": [{"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.7, "center": [0, 0.5, 0]}},
                       {"type": "StarMedalMoney", "fields": {"MedalType": kind}}],
        "children": [obj("Model", [0, 0, 0], [mr("StarMedal", [mat(m)])], scale=[1.4, 1.4, 1.4], rotation=[0, 0, 0])]})
write('Assets/Game/Prefabs/Economy/Money.json', {
    "name": "Money", "components": [mr("Banknote", [mat("Banknote")])], "scale": [0.6, 0.6, 0.6]})
write('Assets/Game/Prefabs/UI/MoneyImage.json', {
    "name": "MoneyImage", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                             "anchoredPosition": [0, 0], "sizeDelta": [96, 96]}},
        {"type": "Image", "fields": {"color": "#FFC93C", "sprite": "Coin", "raycastTarget": False}}]})

TILE = 24
# The build areas on the start tile, in front of the commander's start as the camera sees it.
RECRUIT_AT, CONVERTER_AT, UPGRADE_AT = [-6, 0, -6], [6, 0, -6], [0, 0, -10]
write('Assets/Game/Prefabs/Areas/RecruitArea.json', territory_areas.recruit_area(5, 5))
write('Assets/Game/Prefabs/Areas/RecruitFeedback.json', territory_areas.recruit_feedback())
write('Assets/Game/Prefabs/Areas/ConverterArea.json', territory_areas.converter_area())

def team_info(team):
    return {"TeamName": team, "LockedMaterial": mat("TeamLocked"), "FloorColorMaterial": mat("Floor" + team),
            "DottedFloorColorMaterial": mat("Team" + team), "InsideFloorColorMaterial": mat("Inside" + team),
            "TreeBranchesColorMaterial": mat("Trees" + team), "BaseItemMaterial": mat("Team" + team),
            "CharacterMaterial": mat("Team" + team)}


# Flag colours of the level-number marker by the start tile: banner material, plate, shade.
MARKERS = [("FlagRed", "#EF476F", "#9E1F3F"), ("FlagBlue", "#3A86FF", "#1F4FA8"), ("FlagOrange", "#FF7A2F", "#B84A12")]


def marker(n):
    flag, plate, shade = MARKERS[(n - 1) % len(MARKERS)]
    def cyl(name, pos, scale, material):
        return {"name": name, "position": pos, "scale": scale, "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [mat(material)], "castShadows": True}}]}
    def stretch():
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"name": "Marker", "position": [-9.5, 0, 2], "children": [
        cyl("Base", [0, 0.2, 0], [1.6, 0.4, 1.6], "Rock"),
        cyl("Pole", [0, 3, 0], [0.22, 5.6, 0.22], "PoleWhite"),
        {"name": "Banner", "position": [1.05, 4.9, 0], "scale": [1.9, 1.2, 0.1], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Box", "materials": [mat(flag)], "castShadows": True}}]},
        cyl("PostBase", [-2.2, 0.15, 0], [0.9, 0.3, 0.9], "Rock"),
        cyl("Post", [-2.2, 1.1, 0], [0.3, 2.2, 0.3], "PoleWhite"),
        {"name": "Number", "position": [-2.2, 3.3, 0], "scale": [0.008, 0.008, 0.008], "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                 "anchoredPosition": [0, 0], "sizeDelta": [300, 300]}},
            {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}], "children": [
            {"name": "Plate", "components": [stretch(), {"type": "Image", "fields": {
                "color": plate, "sprite": "Circle", "gradient": 0.6, "outlineColor": "#FFFFFF", "outlineWidth": 16,
                "shadowColor": shade, "shadowOffset": [0, -14], "raycastTarget": False}}]},
            {"name": "Digit", "components": [stretch(), {"type": "Text", "fields": {
                "text": str(n), "fontSize": 200 if n < 10 else 150, "color": "#FFFFFF", "alignment": "MiddleCenter",
                "outlineColor": shade, "outlineWidth": 12}}]}]}]}


def num(v):
    return int(v) if float(v).is_integer() else v


def solid(name, pos, size, material, mesh="Box", height=None):
    """A solid box on the Default layer: the navigation mesh is cut round it and nobody walks through."""
    h = height if height is not None else size[1]
    return {"name": name, "position": [pos[0], h / 2, pos[1]], "components": [
        {"type": "BoxCollider", "fields": {"size": [size[0], h, size[2]]}}], "children": [
        {"name": "Model", "scale": [size[0], h, size[2]], "components": [mr(mesh, [mat(material)])]}]}


def void(name, pos, material):
    """A grid cell with no tile: a low slab with a wall-high collider, so the shape holds."""
    return {"name": name, "position": [pos[0], 0.1, pos[1]], "components": [
        {"type": "BoxCollider", "fields": {"size": [TILE, 4, TILE], "center": [0, 1.9, 0]}}], "children": [
        {"name": "Model", "scale": [TILE, 0.2, TILE], "components": [mr("Box", [mat(material)], False)]}]}


def build(desc):
    n = desc["number"]
    layout, outposts_of, last_base = desc["tiles"], desc["outposts"], desc["lastBase"]
    with_tutorial, medals = desc.get("tutorial", False), desc.get("medals", {})
    theme = desc["theme"]
    world = {zid: [x, 0.06, z] for zid, (kind, team, x, z) in territory_levels.zone_world(desc).items()}

    tiles = []
    team_tiles = {t: [] for t in ("Player", "Opponent1", "Opponent2", "Opponent3", "None")}
    count = {}
    for team, x, z, zones, hidden in layout:
        if (x, z) == (0, 0):
            hidden = sorted(set(hidden) | {"Tree1", "Tree2", "Tree5"})
        count[team] = count.get(team, 0) + 1
        tid = f"{team[0].lower()}{team[1:]}Tile{count[team]}"
        team_tiles[team].append(ref(tid, "MapTile"))
        children = []
        for kind, zid, p in zones:
            inst = {"prefab": f"Assets/Game/Prefabs/Territory/{kind}.json", "id": zid,
                    "name": zid[0].upper() + zid[1:], "position": p}
            fields = {}
            if zid == last_base:
                fields["IsLastBase"] = True
            if zid in outposts_of:
                fields["OutPostBases"] = [ref(o, "CapturableZone") for o in outposts_of[zid]]
                fields["OutPostLines"] = [ref(f"{zid}/OutpostLines/To{o[0].upper()}{o[1:]}", "LineRenderer")
                                          for o in outposts_of[zid]]
                inst["children"] = [{"name": "OutpostLines", "children": [
                    {"name": f"To{o[0].upper()}{o[1:]}", "components": [{"type": "LineRenderer", "fields": {
                        "positions": [world[zid], world[o]], "useWorldSpace": True, "startWidth": 0.5, "endWidth": 0.5,
                        "pattern": "Dashed", "patternLength": 1.6, "alignment": "Flat",
                        "materials": [mat("TeamNone")], "castShadows": False}}]} for o in outposts_of[zid]]}]
            if zid == "outpost1" and with_tutorial:
                fields["OnCaptureEvent"] = [
                    {"target": ref(zid), "component": "CaptureParticle", "method": "PlayExplosionParticles"},
                    {"target": ref(zid), "component": "ZoneController", "method": "FallTheFlag"},
                    {"target": ref(zid), "component": "CapturableZone", "method": "ActivateCameraShake"},
                    {"target": ref("tutorial"), "component": "TutorialManager", "method": "StartTutorialSecondPart"}]
                inst["components"] = [{"type": "OffScreenIndicatorTarget", "enabled": False,
                                       "fields": {"color": "#FFC93C", "icon": "Flag", "offset": [0, 3, 0]}}]
                inst.setdefault("children", []).extend([
                    {"name": "CaptureHint", "active": False, "children": [
                        {"name": "Ring", "position": [0, 0.08, 0], "scale": [11, 1, 11], "components": [
                            {"type": "MeshRenderer", "fields": {"mesh": "Ring", "materials": [mat("MedalGold")], "castShadows": False}}]}]},
                    {"name": "Arrow", "position": [0, 4.2, 0], "active": False, "components": [
                        {"type": "ArrowSequence", "fields": {"targetLocalPosition": [0, 5.4, 0]}}], "children": [
                        {"name": "Model", "rotation": [35, 180, 0], "scale": [3, 3, 3], "components": [
                            {"type": "MeshRenderer", "fields": {"mesh": "Arrow", "materials": [mat("MedalGold")]}}]}]}])
            if zid in medals:
                inst.setdefault("overrides", []).append({"path": "", "component": "ZoneController", "fields": medals[zid]})
            if fields:
                inst.setdefault("overrides", []).append({"path": "", "component": "CapturableZone", "fields": fields})
            children.append(inst)
        tile = {"prefab": "Assets/Game/Prefabs/Territory/MapTile.json", "id": tid,
                "name": f"{team}Tile{count[team]}", "position": [x, 0, z],
                "overrides": [{"path": h, "active": False} for h in hidden]}
        if children:
            tile["children"] = children
        tiles.append(tile)

    active = set(desc.get("activeTeams", ["Player", "Opponent1", "None"]))
    teams = [{"IsActive": t in active, "TeamInfo": team_info(t), "MapTiles": team_tiles[t]}
             for t in ("Player", "Opponent1", "Opponent2", "Opponent3", "None")]

    x0, x1, z0, z1 = desc["bounds"]
    cx, cz, w, d = num((x0 + x1) / 2), num((z0 + z1) / 2), x1 - x0, z1 - z0
    walls = []
    for name, pos, size in (("West", [x0 - 0.5, 2, cz], [1, 4, d]), ("East", [x1 + 0.5, 2, cz], [1, 4, d]),
                            ("South", [cx, 2, z0 - 0.5], [w + 2, 4, 1]), ("North", [cx, 2, z1 + 0.5], [w + 2, 4, 1])):
        walls.append({"name": name, "position": pos, "components": [{"type": "BoxCollider", "fields": {"size": size}}]})

    level_objects, navigation = forces.level_forces(desc["patrols"], ((x0, x1), (z0, z1)), desc["smart"])
    plane = desc.get("groundPlane", {"position": [cx, -0.05, cz], "scale": [max(w, d) + 160, 1, max(w, d) + 160]})
    children = [
        {"name": "Ground", "layer": "Ground", "position": plane["position"], "scale": plane["scale"],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "Plane", "materials": [mat(theme["ground"])], "castShadows": False}}]},
        {"name": "Bounds", "children": walls},
        marker(n),
        {"name": "Map", "children": tiles}]
    if desc["voids"]:
        # Cells of the grid with no tile: sunken ground the squad cannot cross.
        children.append({"name": "Voids", "children": [void(f"Void{i+1}", v, theme["void"])
                                                        for i, v in enumerate(desc["voids"])]})
    if desc.get("obstacles"):
        children.append({"name": "Obstacles", "children": [
            solid(f"{o.get('name', 'Rocks')}{i+1}", o["at"], [o["size"][0], o.get("height", 2.4), o["size"][1]],
                  theme["rock"], o.get("mesh", "Box")) for i, o in enumerate(desc["obstacles"])]})
    children += [
        {"prefab": "Assets/Game/Prefabs/Areas/RecruitArea.json", "id": "recruitArea", "name": "RecruitArea",
         "position": RECRUIT_AT, "overrides": [{"path": "", "component": "RecruitAreaReferences",
                                                "fields": {"StartPrice": desc["soldierPrice"]}}]},
        {"prefab": "Assets/Game/Prefabs/Areas/ConverterArea.json", "id": "converterArea", "name": "ConverterArea",
         "position": CONVERTER_AT},
        {"prefab": "Assets/Game/Prefabs/Areas/UpgradeArea.json", "id": "upgradeArea", "name": "UpgradeArea",
         "position": UPGRADE_AT},
    ] + level_objects
    if with_tutorial:
        def spot(name, pos, color):
            return {"name": name, "position": pos, "components": [
                {"type": "OffScreenIndicatorTarget", "enabled": False, "fields": {"color": color, "icon": "Coin", "offset": [0, 3, 0]}}],
                "children": [{"name": "Arrow", "position": [0, 3.2, 0], "active": False, "components": [
                    {"type": "ArrowSequence", "fields": {"targetLocalPosition": [0, 4.4, 0]}}], "children": [
                    {"name": "Model", "rotation": [35, 180, 0], "scale": [3, 3, 3], "components": [
                        {"type": "MeshRenderer", "fields": {"mesh": "Arrow", "materials": [mat("MedalGold")]}}]}]}]}
        children.append(spot("ConverterSpot", CONVERTER_AT, "#6BBF59"))
        children.append(spot("UpgradeSpot", UPGRADE_AT, "#4E97CB"))
        children[-2]["id"] = "converterSpot"; children[-1]["id"] = "upgradeSpot"
        children.append({"id": "tutorial", "name": "Tutorial", "components": [{"type": "TutorialManager", "fields": {
            "FirstCapturableBaseIndicator": ref("outpost1", "OffScreenIndicatorTarget"),
            "FirstCaptureItem": ref("outpost1/CaptureHint"),
            "ArrowCaptureIndicator": ref("outpost1/Arrow"),
            "SellingAreaBaseIndicator": ref("converterSpot", "OffScreenIndicatorTarget"),
            "ArrowSellingIndicator": ref("converterSpot/Arrow"),
            "UpgradeAreaIndicator": ref("upgradeSpot", "OffScreenIndicatorTarget"),
            "ArrowUpgradeIndicator": ref("upgradeSpot/Arrow")}}]})

    level = {"name": f"Level{n}", "components": [{"type": "TeamsManager", "fields": {"TeamsList": teams}}, navigation],
             "children": children}
    write(f'Assets/Game/Prefabs/Levels/Level{n}.json', level)


def theme_materials(desc):
    theme = desc["theme"]
    for key in ("ground", "void", "rock"):
        color = theme.get(key + "Color")
        if color:
            material(theme[key], color)


if not ARGS.check:
    for desc in LEVELS:
        theme_materials(desc)
        build(desc)
    territory_scene.update(os.path.join(ROOT, 'Assets/Game/Scenes/GameScene.json'), LEVELS)
