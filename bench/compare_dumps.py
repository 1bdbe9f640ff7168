#!/usr/bin/env python3
"""Compares two folders of --dump files, case by case, for bench/dumps.sh.

A dump must be byte-identical to its reference, with one allowance: the engine section's count
of scene objects and its checksum over them (`engine.scene.objects`, `engine.objectChecksum`)
may differ, because levels that wait switched off are not built until they are played. Those
two values are masked in the text (each key occurs once, in the engine section) and every other
byte must be the same; a case that differs is listed with the paths that differ. Exit status 1
when any case differs (or is missing).
  bench/compare_dumps.py REFERENCE_DIR NEW_DIR
"""
import json
import os
import re
import sys

# Counted over the objects built so far, so not the same as a build that made every level at load.
MASKS = ((re.compile(rb'"objects": \d+'), b'"objects": *', ("engine", "scene", "objects")),
         (re.compile(rb'"objectChecksum": "[0-9a-f]+"'), b'"objectChecksum": "*"', ("engine", "objectChecksum")))


def masked(text):
    """The dump's bytes with the two allowed values masked, or None if a key is not where expected."""
    dump = json.loads(text)
    for pattern, replacement, path in MASKS:
        node = dump
        for key in path:
            node = node.get(key) if isinstance(node, dict) else None
        if node is None or len(pattern.findall(text)) != 1:
            return None
        text = pattern.sub(replacement, text)
    return text


def differences(a, b, path=""):
    if isinstance(a, dict) and isinstance(b, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                yield f"{path}/{key}"
            else:
                yield from differences(a[key], b[key], f"{path}/{key}")
    elif isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        for i, (x, y) in enumerate(zip(a, b)):
            yield from differences(x, y, f"{path}/{i}")
    elif a != b or type(a) is not type(b):
        yield path or "/"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    reference_dir, new_dir = sys.argv[1:]
    status = 0
    for name in sorted(os.listdir(reference_dir)):
        if not name.endswith(".json"):
            continue
        new_file = os.path.join(new_dir, name)
        if not os.path.exists(new_file):
            print(f"MISSING   {name}")
            status = 1
            continue
        with open(os.path.join(reference_dir, name), "rb") as f:
            reference_bytes = f.read()
        with open(new_file, "rb") as f:
            new_bytes = f.read()
        if reference_bytes == new_bytes:
            print(f"same      {name}")
            continue
        reference_masked, new_masked = masked(reference_bytes), masked(new_bytes)
        if reference_masked is not None and reference_masked == new_masked:
            print(f"same      {name} (but the engine's count and checksum of built objects)")
        else:
            found = list(differences(json.loads(reference_bytes), json.loads(new_bytes)))
            print(f"DIFFERENT {name}: {', '.join(found[:8]) or 'formatting'}{' ...' if len(found) > 8 else ''}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
