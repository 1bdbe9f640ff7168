#!/usr/bin/env python3
"""The game scene with a squad of 50 to 800 soldiers, the commander running a circle.

Copies the game scene into a scratch content root, extends its soldier table to the size asked
for, buys the whole squad through the stored preferences and plays a scripted circle, headless
or windowed (under xvfb-run when there is no display). Each run writes the game's own per-frame
stats file (--stats); the figures are medians over the frames after the squad has formed.

    bench/squad_scale.py [--binary B] [--sizes 50,100,200,400,800] [--seconds 20]
                         [--windowed] [--repeat 3] [--json results.json]
                         [--reference OLD_BINARY [--reference-root OLD_CONTENT]] [--reference-json old.json]
    bench/squad_scale.py --process [--reference OLD_BINARY] [--json new.json] [--reference-json old.json]

--process times whole headless runs from outside instead (processor time of the child, which any
build of the game gives, even one without --stats): a frame costs the difference between a run of
--seconds and one of 4 seconds, divided by the frames between, so start-up and teardown drop out.
With --reference (either way) the two binaries run in turn, pair by pair, so drift on a shared
machine hits both alike, and each size prints the median of the pair-by-pair ratios.
"""
import argparse
import csv
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = "Assets/Game/Scenes/GameScene.json"
WARMUP_SECONDS = 4.0  # menu tap at 1 s, then the squad forms behind the commander
LAP_SECONDS = 12.0
SHORT_SECONDS = 4.0  # --process: the shorter run, past the menu, with the squad formed


def make_content(folder, soldiers, root=ROOT):
    """A content root (from `root`'s Assets) whose bench scene keeps `soldiers` soldiers at its last level."""
    for entry in ("Assets", "ProjectSettings"):
        os.symlink(os.path.join(root, entry), os.path.join(folder, entry))
    with open(os.path.join(root, SCENE)) as stream:
        scene = json.load(stream)
    table = None
    for obj in scene["objects"]:
        for component in obj.get("components", []):
            if component.get("type") == "PlayerSoldierBuyUpgrade":
                table = component["fields"]["Levels"]
    if table is None:
        raise SystemExit("no soldier table in " + SCENE)
    while len(table) < soldiers:
        value = len(table) + 1
        table.append({"CurrentValue": value, "NextValue": value + 1, "Price": 0})
    os.makedirs(os.path.join(folder, "Bench"))
    with open(os.path.join(folder, "Bench", "GameScene.json"), "w") as stream:
        json.dump(scene, stream)
    return "Bench/GameScene.json"


def make_script(path, seconds):
    steps = [{"at": 1.0, "tap": "Canvas/MainMenu/TapArea"}]
    t = 1.5
    while t < seconds:
        angle = 2.0 * math.pi * (t - 1.5) / LAP_SECONDS
        steps.append({"at": round(t, 3), "joystick": [round(math.cos(angle), 4), round(math.sin(angle), 4)]})
        t += 0.1
    steps.append({"at": seconds})
    with open(path, "w") as stream:
        json.dump({"steps": steps}, stream)


def run(binary, soldiers, seconds, windowed, folder, extra=(), root=ROOT):
    content = os.path.join(folder, "content")
    data = os.path.join(folder, "data")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(content)
    os.makedirs(data)
    scene = make_content(content, soldiers, root)
    with open(os.path.join(data, "prefs.json"), "w") as stream:
        json.dump({"PlayerSoldierBuyUpgrade": soldiers - 1}, stream)
    script = os.path.join(folder, "circle.json")
    make_script(script, seconds)
    stats = os.path.join(folder, "stats.csv")
    dump = os.path.join(folder, "dump.json")
    command = [binary, "--seed", "7", "--data-dir", data, "--content-root", content, "--scene", scene,
               "--script", script, "--stats", stats, "--dump", dump, "--seconds", str(seconds)] + list(extra)
    if windowed:
        if not os.environ.get("DISPLAY"):
            command = ["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24"] + command
    else:
        command.insert(1, "--headless")
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(" ".join(command) + "\n" + done.stdout + done.stderr)
    with open(dump) as stream:
        size = json.load(stream)["squad"]["squad"]["size"]
    with open(stats) as stream:
        rows = [row for row in csv.DictReader(stream) if float(row["time"]) >= WARMUP_SECONDS]
    return size, rows


def process_seconds(command):
    """Processor seconds (user + system) the child used."""
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    errors = child.stderr.read().decode(errors="replace")
    if child.returncode != 0:
        raise SystemExit(" ".join(command) + "\n" + errors)
    return usage.ru_utime + usage.ru_stime


def process_frame_ms(binary, soldiers, seconds, folder, root=ROOT):
    """Milliseconds of processor time per headless frame, start-up and teardown taken out."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "content"))
    scene = make_content(os.path.join(folder, "content"), soldiers, root)
    script = os.path.join(folder, "circle.json")
    make_script(script, seconds)
    times = {}
    short = SHORT_SECONDS
    for length in (short, seconds):
        data = os.path.join(folder, "data")
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        with open(os.path.join(data, "prefs.json"), "w") as stream:
            json.dump({"PlayerSoldierBuyUpgrade": soldiers - 1}, stream)
        times[length] = process_seconds(
            [binary, "--headless", "--seed", "7", "--data-dir", data, "--content-root",
             os.path.join(folder, "content"), "--scene", scene, "--script", script, "--seconds", str(length)])
    frames = (seconds - short) * 30.0  # the game runs its loop at 30 frames per second
    return (times[seconds] - times[short]) * 1000.0 / frames


def summarise(rows):
    """Median per column over the frames, plus the 95th percentile of the whole frame."""
    columns = [name for name in rows[0] if name.endswith("_ms")]
    figures = {name: statistics.median(float(row[name]) for row in rows) for name in columns}
    frames = sorted(float(row["frame_ms"]) for row in rows)
    figures["frame_p95_ms"] = frames[min(len(frames) - 1, int(0.95 * len(frames)))]
    render = sorted(float(row["render_ms"]) for row in rows)
    figures["render_p95_ms"] = render[min(len(render) - 1, int(0.95 * len(render)))]
    # Simulation per simulated second of play, so windowed and headless runs with different frame
    # lengths compare like for like.
    figures["simulation_per_step_ms"] = statistics.median(
        float(row["simulation_ms"]) for row in rows)
    figures["fixed_steps_per_frame"] = statistics.mean(int(row["fixed_steps"]) for row in rows)
    figures["frames"] = len(rows)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/release/app/looplegion"))
    parser.add_argument("--sizes", default="50,100,200,400,800")
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--windowed", action="store_true")
    parser.add_argument("--repeat", type=int, default=1, help="runs per size; the median run is kept")
    parser.add_argument("--json", help="write every figure here")
    parser.add_argument("--process", action="store_true", help="time whole headless runs from outside")
    parser.add_argument("--reference", help="an older binary, run in turn with this one")
    parser.add_argument("--reference-json", help="with --reference: write its figures here")
    parser.add_argument("--game-args", default="", help="further arguments for the game, e.g. \"--memory-mb 3000\"")
    parser.add_argument("--reference-root", default=ROOT,
                        help="with --reference: the content it plays (its own commit's Assets, when older"
                             " than this scene's format; default this checkout)")
    args = parser.parse_args()
    if args.process:
        return compare_processes(args)

    binaries = [("new", args.binary, ROOT)] + (
        [("reference", args.reference, args.reference_root)] if args.reference else [])
    results = {name: [] for name, _, _ in binaries}
    scratch = tempfile.mkdtemp(prefix="ll_squad_scale_")
    try:
        for soldiers in (int(size) for size in args.sizes.split(",")):
            runs = {name: [] for name, _, _ in binaries}
            for index in range(args.repeat):
                # The builds take turns, so a busy moment of the shared machine falls on both.
                for name, binary, root in binaries:
                    size, rows = run(binary, soldiers, args.seconds, args.windowed,
                                     os.path.join(scratch, "%s_%d_%d" % (name, soldiers, index)),
                                     args.game_args.split(), root)
                    runs[name].append(summarise(rows))
            for name, _, _ in binaries:
                ordered = sorted(runs[name], key=lambda figures: figures["simulation_ms"])
                figures = ordered[len(ordered) // 2]
                figures["soldiers"] = size
                figures["asked"] = soldiers
                results[name].append(figures)
                print("%s%4d soldiers: simulation %.3f ms  frame %.3f ms (p95 %.3f)  render %.3f ms (p95 %.3f)  "
                      "%.2f steps/frame" % ("" if name == "new" else "reference ", size, figures["simulation_ms"],
                                            figures["frame_ms"], figures["frame_p95_ms"], figures["render_ms"],
                                            figures["render_p95_ms"], figures["fixed_steps_per_frame"]), flush=True)
            if args.reference:
                ratios = [a["simulation_ms"] / b["simulation_ms"] for a, b in zip(runs["new"], runs["reference"])]
                print("     simulation new/reference x%.2f (median of %d pairs)" % (statistics.median(ratios),
                                                                                   len(ratios)), flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for name, figures in results.items():
        for before, after in zip(figures, figures[1:]):
            print("%sgrowth %d -> %d: x%.2f" % ("" if name == "new" else "reference ", before["soldiers"],
                                              after["soldiers"], after["simulation_ms"] / before["simulation_ms"]))
    if args.json:
        with open(args.json, "w") as stream:
            json.dump({"windowed": args.windowed, "seconds": args.seconds, "results": results["new"]}, stream,
                      indent=1)
    if args.reference and args.reference_json:
        with open(args.reference_json, "w") as stream:
            json.dump({"windowed": args.windowed, "seconds": args.seconds, "results": results["reference"]},
                      stream, indent=1)


def compare_processes(args):
    binaries = [("new", args.binary, ROOT)] + (
        [("reference", args.reference, args.reference_root)] if args.reference else [])
    results = {name: [] for name, _, _ in binaries}
    scratch = tempfile.mkdtemp(prefix="ll_squad_process_")
    try:
        for soldiers in (int(size) for size in args.sizes.split(",")):
            samples = {name: [] for name, _, _ in binaries}
            for index in range(max(args.repeat, 1)):
                for name, binary, root in binaries:
                    samples[name].append(process_frame_ms(binary, soldiers, args.seconds,
                                                          os.path.join(scratch, name), root))
            line = "%4d soldiers:" % soldiers
            for name, _, _ in binaries:
                ms = statistics.median(samples[name])
                results[name].append({"soldiers": soldiers, "simulation_ms": ms, "runs": samples[name]})
                line += "  %s %.3f ms/frame" % (name, ms)
            if args.reference:
                ratios = [a / b for a, b in zip(samples["new"], samples["reference"]) if b > 0]
                line += "  new/reference x%.2f" % statistics.median(ratios)
            print(line, flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for name, figures in results.items():
        for before, after in zip(figures, figures[1:]):
            print("%s growth %d -> %d: x%.2f" % (name, before["soldiers"], after["soldiers"],
                                                 after["simulation_ms"] / before["simulation_ms"]))
    if args.json:
        with open(args.json, "w") as stream:
            json.dump({"process": True, "seconds": args.seconds, "results": results["new"]}, stream, indent=1)
    if args.reference and args.reference_json:
        with open(args.reference_json, "w") as stream:
            json.dump({"process": True, "seconds": args.seconds, "results": results["reference"]}, stream,
                      indent=1)


if __name__ == "__main__":
    sys.exit(main())
