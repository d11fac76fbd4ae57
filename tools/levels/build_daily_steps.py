#!/usr/bin/env python3
"""Writes the stand-in's pool of daily-challenge steps from the levels in content.

Each step is a design of the main levels: its letters and its answers, which are real words. The
pool keeps designs of every size, so that days show one, two and three columns of answers, words of
two to seven letters, and alef with madda.

    tools/levels/build_daily_steps.py   # writes src/standin/legacy/daily_steps.inc
"""
import glob
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
POOL_SIZE = 60


def designs():
    for path in sorted(glob.glob(os.path.join(ROOT, 'content', 'SeasonDatabases', 'Season_*.json'))):
        with open(path, encoding='utf-8') as file:
            for level in json.load(file)['Levels']:
                yield from level['Designs']


def main():
    pool = {}
    for design in designs():
        key = design['MainWord']
        if key not in pool and design['Words']:
            pool[key] = design
    # Every size of answer list, in turn, so that a short pool still holds them all.
    by_count = sorted(pool.values(), key=lambda d: (len(d['Words']), d['MainWord']))
    chosen = by_count[:: max(1, len(by_count) // POOL_SIZE)][:POOL_SIZE]
    steps = [{'MainWord': d['MainWord'], 'FirstShuffle': d.get('FirstShuffle', ''),
              'Words': d['Words'], 'PlayVoice': False} for d in chosen]
    text = json.dumps(steps, ensure_ascii=False, separators=(',', ':'))
    out = os.path.join(ROOT, 'src', 'standin', 'legacy', 'daily_steps.inc')
    with open(out, 'w', encoding='utf-8') as file:
        file.write('// Written by tools/levels/build_daily_steps.py from the levels in content.\n')
        file.write('R"json(' + text + ')json"\n')
    print(f'{len(steps)} steps, answers from {min(len(s["Words"]) for s in steps)} '
          f'to {max(len(s["Words"]) for s in steps)}')


if __name__ == '__main__':
    main()
