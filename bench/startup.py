#!/usr/bin/env python3
"""Start-up of the real game, phase by phase: each run starts the game on a fresh data folder,
plays one frame (or --frames N) and quits; the game's own --stats start-up file gives each phase
up to the end of the first frame, and the process is timed from outside (wall, processor time,
peak resident memory). With --reference the two builds run in turn, run by run, so drift on a
shared machine hits both alike; medians are printed.

  bench/startup.py [--windowed] [--warm] [--repeat 9] [--reference OLD_BINARY [--reference-root DIR]]

--warm keeps the data folder's cache/ (navigation meshes, font atlas) from the uncounted first run,
so every counted run is a warm start; without it every run starts on an empty folder (the first
start a player sees).

--windowed opens the real window (under a virtual display of its own, Xvfb, when there is none).
--reference-root is the content the older build plays when it predates this scene's format
(git archive COMMIT Assets ProjectSettings | tar -x -C DIR). Standard library only.
"""
import argparse
import csv
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def start_display():
    """An Xvfb of our own on a free display number: (process, display)."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as stream:
        number = stream.readline().strip()
    if not number:
        server.kill()
        raise SystemExit("Xvfb did not start")
    return server, ":" + number


def run_once(binary, root, windowed, frames, folder, env, warm=False):
    """One start: the phases in ms (step -> ms), wall and processor seconds, peak MiB."""
    data = os.path.join(folder, "data")
    kept = os.path.join(folder + "-cache")
    shutil.rmtree(kept, ignore_errors=True)
    if warm and os.path.isdir(os.path.join(data, "cache")):
        shutil.move(os.path.join(data, "cache"), kept)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(data)
    if os.path.isdir(kept):
        shutil.move(kept, os.path.join(data, "cache"))
    stats = os.path.join(folder, "stats.csv")
    command = [binary, "--seed", "7", "--data-dir", data, "--content-root", root, "--frames", str(frames),
               "--stats", stats]
    if not windowed:
        command.insert(1, "--headless")
    began = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - began
    errors = child.stderr.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(" ".join(command) + "\n" + errors)
    phases = {}
    with open(os.path.join(folder, "stats-startup.csv")) as stream:
        for row in csv.DictReader(stream):
            phases[row["step"]] = float(row["ms"])
            if row["step"] == "scene wake":  # builds before the split wrote the two as one
                phases["scene"] = phases["scene file"] + phases["scene wake"]
    phases["process wall"] = wall * 1000.0
    phases["process cpu"] = (usage.ru_utime + usage.ru_stime) * 1000.0
    phases["peak MiB"] = usage.ru_maxrss / 1024.0
    return phases


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/release/app/looplegion"))
    parser.add_argument("--reference", help="an older binary, run in turn with this one")
    parser.add_argument("--reference-root", default=ROOT, help="the content the reference plays")
    parser.add_argument("--windowed", action="store_true")
    parser.add_argument("--warm", action="store_true", help="keep the data folder's cache between runs")
    parser.add_argument("--repeat", type=int, default=9)
    parser.add_argument("--frames", type=int, default=1, help="frames each run plays before quitting")
    parser.add_argument("--json", help="write the medians here")
    args = parser.parse_args()

    builds = [("new", args.binary, ROOT)]
    if args.reference:
        builds.append(("reference", args.reference, args.reference_root))
    env = dict(os.environ)
    server = None
    if args.windowed and not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_display()
    scratch = tempfile.mkdtemp(prefix="ll_startup_")
    samples = {name: [] for name, _, _ in builds}
    try:
        for name, binary, root in builds:  # warm the file cache, not counted
            run_once(binary, root, args.windowed, args.frames, os.path.join(scratch, name), env, args.warm)
        for _ in range(max(args.repeat, 1)):
            for name, binary, root in builds:
                samples[name].append(run_once(binary, root, args.windowed, args.frames,
                                              os.path.join(scratch, name), env, args.warm))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
        if server is not None:
            server.kill()
            server.wait()

    medians = {}
    for name, runs in samples.items():
        steps = list(dict.fromkeys(step for run in runs for step in run))
        medians[name] = {step: statistics.median(run[step] for run in runs if step in run) for step in steps}
    steps = list(dict.fromkeys(step for figures in medians.values() for step in figures))
    print("%s %s start-up, medians of %d runs%s" % ("windowed" if args.windowed else "headless",
                                                      "warm" if args.warm else "cold", args.repeat,
                                                      ", builds in turn" if args.reference else ""))
    header = "%-28s %10s" % ("phase (ms; peak MiB)", "new")
    if args.reference:
        header += " %10s %8s" % ("reference", "new/ref")
    print(header)
    for step in steps:
        new = medians["new"].get(step)
        line = "%-28s %10s" % (step, "%.1f" % new if new is not None else "-")
        if args.reference:
            old = medians["reference"].get(step)
            line += " %10s" % ("%.1f" % old if old is not None else "-")
            line += " %8s" % ("x%.2f" % (new / old) if new is not None and old else "")
        print(line)
    if args.json:
        with open(args.json, "w") as stream:
            json.dump({"windowed": args.windowed, "warm": args.warm, "repeat": args.repeat, "medians": medians},
                      stream, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
