"""Writes the campaign into the game scene, for tools/make_territory.py: the `Levels` object's
children (one per level, in play order, with a level's own `sceneOverrides`) and the
ThemeManager's `_themeColor` list (one theme per level, so the theme follows the level counter).
Only those two JSON values are replaced in the text; every other byte of the scene stays as it
is. Standard library only.
"""
import json


def _value_span(text, start):
    """The [begin, end) of the JSON array or object that opens at text[start]."""
    depth, i, in_string = 0, start, False
    while i < len(text):
        ch = text[i]
        if in_string:
            if ch == "\\":
                i += 1
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
        elif ch in "[{":
            depth += 1
        elif ch in "]}":
            depth -= 1
            if depth == 0:
                return start, i + 1
        i += 1
    raise SystemExit("the game scene ends inside a value")


def _replace(text, anchor, key, value):
    """Replaces the value of `key` in the first object after `anchor`, indented as the scene is."""
    at = text.find(anchor)
    if at < 0:
        raise SystemExit(f"the game scene has no {anchor}")
    k = text.find(f'"{key}": ', at)
    if k < 0:
        raise SystemExit(f"the game scene has no {key} after {anchor}")
    line_start = text.rfind("\n", 0, k) + 1
    indent = k - line_start
    begin, end = _value_span(text, k + len(key) + 4)
    dumped = json.dumps(value, indent=1).replace("\n", "\n" + " " * indent)
    return text[:begin] + dumped + text[end:]


def level_entries(levels):
    out = []
    for desc in levels:
        # Only the level being played is built; the others stay empty placeholders until then.
        entry = {"prefab": f"Assets/Game/Prefabs/Levels/Level{desc['number']}.json",
                 "name": f"Level{desc['number']}", "active": False, "buildWhenActivated": True}
        if desc.get("sceneOverrides"):
            entry["overrides"] = desc["sceneOverrides"]
        out.append(entry)
    return out


def themes(levels):
    return [{"lightColor": desc["theme"]["light"]} for desc in levels]


def update(path, levels):
    with open(path) as f:
        text = f.read()
    text = _replace(text, '"name": "Levels"', "children", level_entries(levels))
    text = _replace(text, '"type": "ThemeManager"', "_themeColor", themes(levels))
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)
