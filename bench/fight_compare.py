#!/usr/bin/env python3
"""The fight benchmark (200 soldiers against 100 enemies) for one build or two in turn.

Runs ll_bench_fight --repeat times (A B A B ... with --reference), prints the median of each
figure and the final-scene checksum of every run; two builds that fight alike print one checksum.

    bench/fight_compare.py [--binary build/release/bench/ll_bench_fight] [--reference OLD] [--repeat 7]
"""
import argparse
import os
import re
import statistics
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIGURES = ("ms_per_frame", "ms_game_and_rest", "ms_physics", "ms_navigation")


def run(binary):
    output = subprocess.run([binary], capture_output=True, text=True, check=True).stdout
    line = next(row for row in output.splitlines() if row.startswith("BM_"))
    figures = {name: float(value) for name, value in re.findall(r"(\w+)=([0-9.]+)", line)}
    checksum = re.search(r"state ([0-9a-f]+)", line)
    return figures, checksum.group(1) if checksum else "-"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/release/bench/ll_bench_fight"))
    parser.add_argument("--reference")
    parser.add_argument("--repeat", type=int, default=7)
    args = parser.parse_args()
    builds = [("this", args.binary)] + ([("reference", args.reference)] if args.reference else [])
    runs = {name: [] for name, _ in builds}
    sums = {name: set() for name, _ in builds}
    for round_ in range(args.repeat):
        # Each build goes first in every other round: whoever runs first may find the machine
        # in another state.
        order = builds if round_ % 2 == 0 else builds[::-1]
        for name, binary in order:
            figures, checksum = run(binary)
            runs[name].append(figures)
            sums[name].add(checksum)
    for name, _ in builds:
        medians = "  ".join(f"{f}={statistics.median(r[f] for r in runs[name]):.3f}" for f in FIGURES)
        print(f"{name:10s} {medians}  checksums {' '.join(sorted(sums[name]))}")
    if args.reference:
        ratios = [a["ms_per_frame"] / b["ms_per_frame"] for a, b in zip(runs["this"], runs["reference"])]
        print(f"this/reference per frame, pair by pair: median {statistics.median(ratios):.3f}")


if __name__ == "__main__":
    main()
