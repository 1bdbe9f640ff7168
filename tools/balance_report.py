#!/usr/bin/env python3
"""Writes docs/balance.md and docs/images/balance-curve.png from bot runs: the game's autoplay
bot plays the campaign headless as a player does, once per seed: every level in turn in one data
folder that starts empty, so the upgrades bought on a level carry into the next; a lost level is
played again (up to three tries) before the campaign goes on. It reports time to win, soldiers
bought and lost, money earned and left, captures, the upgrades a level ends with, and draws the
curve of the time to win per level. With --record-scripts it also keeps the campaign of seed 7 (the
seed of the scenario tests) as tests/scenario/scripts/campaign/: one script per try, which played
in order in one empty data folder go through the same campaign.
Standard library only.
Usage: python3 tools/balance_report.py [--binary PATH] [--seeds 7,11,23,42,99] [--jobs N] [--record-scripts]
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import struct
import subprocess
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CAMPAIGN = os.path.join(ROOT, 'tests/scenario/scripts/campaign')
TEST_SEED = 7
TRIES = 3
UPGRADES = ('PlayerMoveSpeedUpgrade', 'PlayerCarryCapacityUpgrade', 'PlayerSoldierBuyUpgrade')


def script_name(level, attempt, won):
    """The kept script of one try: level05.json for the win, level05-lost1.json for a lost first try."""
    return 'level%02d%s.json' % (level, '' if won else '-lost%d' % attempt)


def run(binary, seed, data, *arguments):
    """One headless run in the data folder `data`; returns its dump."""
    dump = os.path.join(os.path.dirname(data), 'dump.json')
    command = [binary, '--headless', '--seed', str(seed), '--data-dir', data, '--dump', dump] + list(arguments)
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError('%s failed: %s' % (' '.join(command), done.stdout + done.stderr))
    with open(dump) as f:
        return json.load(f)


def upgrades(data):
    """The upgrade levels stored in the data folder, in the panel's order."""
    try:
        with open(os.path.join(data, 'prefs.json')) as f:
            stored = json.load(f)
    except FileNotFoundError:
        stored = {}
    return '/'.join(str(stored.get(name, 0)) for name in UPGRADES)


def campaign(binary, seed, levels, record):
    """The bot through the campaign in one data folder; a dict per try of what the report shows."""
    scratch = tempfile.mkdtemp(prefix='ll_balance_')
    data = os.path.join(scratch, 'data')
    results = []
    try:
        for level in range(1, levels + 1):
            for attempt in range(1, TRIES + 1):
                recording = os.path.join(scratch, 'recording.json')
                dump = run(binary, seed, data, '--autoplay', *(['--record', recording] if record else []))
                stats = dump['play']
                won = stats['wonAt'] is not None
                if record:
                    shutil.move(recording, os.path.join(CAMPAIGN, script_name(level, attempt, won)))
                results.append({
                    'level': level, 'seed': seed, 'attempt': attempt, 'won': won,
                    'time': stats['wonAt'] if won else (stats['lostAt'] or dump['engine']['unscaledTime']),
                    'bought': stats['soldiersBought'], 'lost': stats['soldiersLost'], 'earned': stats['moneyEarned'],
                    'left': dump['economy']['money'], 'captures': stats['captures'], 'rebuilds': stats['rebuilds'],
                    'upgrades': upgrades(data)})
                if won:
                    break
            else:
                return results  # three losses in a row: the campaign ends here
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return results


# --- a PNG drawn by hand: a white canvas, axes, per-seed dots, the mean's line, digit labels ---

DIGITS = {  # 3 x 5 pixels
    '0': '111101101101111', '1': '010110010010111', '2': '111001111100111', '3': '111001111001111',
    '4': '101101111001001', '5': '111100111001111', '6': '111100111101111', '7': '111001010010010',
    '8': '111101111101111', '9': '111101111001111', 's': '000011110011110', 'L': '100100100100111'}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(b'\xff' * (width * height * 3))

    def dot(self, x, y, colour, size=1):
        for dx in range(-size + 1, size):
            for dy in range(-size + 1, size):
                px, py = int(x) + dx, int(y) + dy
                if 0 <= px < self.width and 0 <= py < self.height:
                    i = (py * self.width + px) * 3
                    self.pixels[i:i + 3] = bytes(colour)

    def line(self, x0, y0, x1, y1, colour, size=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0), 1))
        for i in range(steps + 1):
            self.dot(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, colour, size)

    def text(self, x, y, label, colour, scale=2):
        for k, ch in enumerate(label):
            glyph = DIGITS.get(ch)
            for j in range(15 if glyph else 0):
                if glyph[j] == '1':
                    for sx in range(scale):
                        for sy in range(scale):
                            self.dot(x + (k * 4 + j % 3) * scale + sx, y + (j // 3) * scale + sy, colour)

    def png(self):
        rows = b''.join(b'\x00' + bytes(self.pixels[y * self.width * 3:(y + 1) * self.width * 3])
                        for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.width, self.height, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def plot(results, levels, path):
    width, height, left, bottom, top, right = 720, 400, 70, 50, 20, 20
    canvas = Canvas(width, height)
    longest = max(r['time'] for r in results)
    ceiling = max(60, int((longest + 59) // 60 * 60))
    x = lambda level: left + (level - 0.5) * (width - left - right) / levels
    y = lambda t: height - bottom - t * (height - bottom - top) / ceiling
    grey, ink, blue, red = (200, 200, 200), (40, 40, 40), (0, 114, 178), (213, 94, 0)
    for t in range(0, ceiling + 1, 60):
        canvas.line(left, y(t), width - right, y(t), grey)
        canvas.text(8, y(t) - 5, '%ds' % t, ink)
    canvas.line(left, y(0), width - right, y(0), ink, 2)
    canvas.line(left, y(0), left, top, ink, 2)
    means = []
    for level in range(1, levels + 1):
        runs = [r for r in results if r['level'] == level]
        for r in runs:
            canvas.dot(x(level), y(r['time']), blue if r['won'] else red, 4)
        won = [r for r in runs if r['won']]
        means.append(sum(r['time'] for r in won) / len(won) if won else None)
        canvas.text(x(level) - 8, height - bottom + 12, 'L%d' % level, ink)
    for level in range(1, levels):
        if means[level - 1] is not None and means[level] is not None:
            canvas.line(x(level), y(means[level - 1]), x(level + 1), y(means[level]), ink, 2)
    with open(path, 'wb') as f:
        f.write(canvas.png())


def report(results, levels, seeds):
    wins = [r for r in results if r['won']]

    def stat(level, key):
        values = [r[key] for r in wins if r['level'] == level]
        return (sum(values) / len(values), min(values), max(values)) if values else None
    lines = ['# Balance', '',
             'Written by `python3 tools/balance_report.py` from the autoplay bot (`--autoplay`) playing the',
             'campaign headless as a player does, once per seed (%s): every level in turn in one data' %
             ', '.join(str(s) for s in seeds),
             'folder that starts empty, so the upgrades bought on a level carry into the next (money does',
             'not); a lost level is played again, up to %d tries. Times are simulated seconds from the start' % TRIES,
             'of the winning run (the title screen included). Upgrades are the levels of speed / carrying /',
             'soldiers at the start the level ends with.', '',
             '![Time to win per level: a dot per try (blue won, vermilion lost), the line joins the means of the wins](images/balance-curve.png)',
             '', '## Per level (the wins, mean over the seeds, min–max in brackets)', '',
             '| level | won first try | lost tries | time to win (s) | soldiers bought | soldiers lost | money earned | money left | captures | rebuilds |',
             '|---|---|---|---|---|---|---|---|---|---|']
    for level in range(1, levels + 1):
        first = sum(1 for r in wins if r['level'] == level and r['attempt'] == 1)
        lost = sum(1 for r in results if r['level'] == level and not r['won'])
        cells = []
        for key in ('time', 'bought', 'lost', 'earned', 'left', 'captures', 'rebuilds'):
            value = stat(level, key)
            if value is None:
                cells.append('–')
            else:
                mean, low, high = value
                cells.append('%.0f (%.0f–%.0f)' % (mean, low, high) if key == 'time' else '%.1f (%d–%d)' % (mean, low, high))
        lines.append('| %d | %d/%d | %d | %s |' % (level, first, len(seeds), lost, ' | '.join(cells)))
    lines += ['', '## Every try', '',
              '| level | seed | try | result | time (s) | bought | lost | earned | left | captures | rebuilds | upgrades after |',
              '|---|---|---|---|---|---|---|---|---|---|---|---|']
    for r in sorted(results, key=lambda r: (r['level'], r['seed'], r['attempt'])):
        lines.append('| %d | %d | %d | %s | %.1f | %d | %d | %d | %d | %d | %d | %s |' % (
            r['level'], r['seed'], r['attempt'], 'won' if r['won'] else 'LOST', r['time'], r['bought'], r['lost'],
            r['earned'], r['left'], r['captures'], r['rebuilds'], r['upgrades']))
    return '\n'.join(lines) + '\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--binary', default=os.path.join(ROOT, 'build/release/app/looplegion'))
    parser.add_argument('--seeds', default='7,11,23,42,99')
    parser.add_argument('--jobs', type=int, default=5)
    parser.add_argument('--record-scripts', action='store_true',
                        help='also keep the campaign of seed 7 as regression scenarios')
    args = parser.parse_args()
    seeds = [int(s) for s in args.seeds.split(',')]
    if args.record_scripts and TEST_SEED not in seeds:
        seeds.insert(0, TEST_SEED)
    probe_dir = tempfile.mkdtemp(prefix='ll_balance_')
    try:
        levels = run(args.binary, TEST_SEED, os.path.join(probe_dir, 'data'), '--seconds', '0.1')['levels']['levelCount']
    finally:
        shutil.rmtree(probe_dir, ignore_errors=True)
    if args.record_scripts:
        shutil.rmtree(CAMPAIGN, ignore_errors=True)
        os.makedirs(CAMPAIGN)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(campaign, args.binary, seed, levels, args.record_scripts and seed == TEST_SEED)
                for seed in seeds]
        results = [r for job in jobs for r in job.result()]
    os.makedirs(os.path.join(ROOT, 'docs/images'), exist_ok=True)
    plot(results, levels, os.path.join(ROOT, 'docs/images/balance-curve.png'))
    with open(os.path.join(ROOT, 'docs/balance.md'), 'w') as f:
        f.write(report(results, levels, seeds))
    lost = [r for r in results if not r['won']]
    finished = sum(1 for seed in seeds if any(r['seed'] == seed and r['level'] == levels and r['won'] for r in results))
    print('%d levels x %d seeds: %d campaigns won, %d lost tries' % (levels, len(seeds), finished, len(lost)))
    return 1 if lost or finished < len(seeds) else 0


if __name__ == '__main__':
    raise SystemExit(main())
