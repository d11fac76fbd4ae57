#!/usr/bin/env python3
"""Writes the stand-in's crossword designs from the words of the main levels.

Each design takes the letters of a main level's circle, lays some of the everyday words that they
form into a small crossword, and keeps the other real words they form as its extra words. The
levels grow as the seasons do: three answers on three or four letters at first, up to seven answers
on six letters. Every grid is checked before it is written: words cross on equal letters, touch no
other word along their sides, keep a cell of their own, and lie inside the table.

    tools/levels/build_crossword_designs.py   # writes src/standin/crossy/crossy_designs.inc
"""

import json
import random
import sys
from collections import Counter
from pathlib import Path

from build_levels import can_form, first_shuffle, plain, read_seasons, read_vocabulary, Design

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "src" / "standin" / "crossy" / "crossy_designs.inc"

# Level count, letters of the circle, and answers wanted, for each season of levels written.
SEASONS = [(5, (3, 4), 3), (10, (4, 5), 4), (10, (5, 5), 5), (15, (5, 6), 6)]
FIRST_DESIGN_ID = 1001
LARGEST_SIDE = 8  # Cells; a larger grid would be too small to read on a phone.
ACROSS, DOWN = 0, 1
TRIES = 400


def step(direction):
    return (0, 1) if direction == ACROSS else (1, 0)


def cells_of(word, row, column, direction):
    dr, dc = step(direction)
    return [(row + dr * i, column + dc * i) for i in range(len(word))]


def fits(grid, word, row, column, direction):
    """Whether the word may lie there; the count of cells it would share when it may."""
    dr, dc = step(direction)
    before = (row - dr, column - dc)
    after = (row + dr * len(word), column + dc * len(word))
    if before in grid or after in grid:
        return None
    shared = 0
    for letter, cell in zip(plain(word), cells_of(word, row, column, direction)):
        if cell in grid:
            held, directions = grid[cell]
            if held != letter or direction in directions:
                return None
            shared += 1
            continue
        sides = [(cell[0] + dc, cell[1] + dr), (cell[0] - dc, cell[1] - dr)]
        if any(side in grid for side in sides):
            return None
    return shared if 0 < shared < len(word) else None


def place(grid, word, row, column, direction):
    for letter, cell in zip(plain(word), cells_of(word, row, column, direction)):
        held = grid.setdefault(cell, (letter, set()))
        held[1].add(direction)


def extent(grid):
    rows = [r for r, _ in grid]
    columns = [c for _, c in grid]
    return min(rows), max(rows) - min(rows) + 1, min(columns), max(columns) - min(columns) + 1


def lay_out(words, chance):
    """A grid of as many of the words as cross, longest first: (placements, table size)."""
    order = sorted(words, key=lambda w: (-len(w), chance.random()))
    grid, placed = {}, []
    place(grid, order[0], 0, 0, ACROSS)
    placed.append((order[0], 0, 0, ACROSS))
    for word in order[1:]:
        options = []
        for (r, c), (letter, directions) in grid.items():
            for i, own in enumerate(plain(word)):
                if own != letter:
                    continue
                for direction in (ACROSS, DOWN):
                    if direction in directions:
                        continue
                    dr, dc = step(direction)
                    start = (r - dr * i, c - dc * i)
                    if fits(grid, word, *start, direction) is None:
                        continue
                    trial = dict(grid)
                    trial.update({cell: (l, {direction}) for l, cell in
                                  zip(plain(word), cells_of(word, *start, direction))
                                  if cell not in grid})
                    _, rows, _, columns = extent(trial)
                    if max(rows, columns) <= LARGEST_SIDE:
                        options.append((rows * columns + chance.random(), start, direction))
        if options:
            _, start, direction = min(options)
            place(grid, word, *start, direction)
            placed.append((word, *start, direction))
    top, rows, right, columns = extent(grid)
    return [(w, r - top, c - right, d) for w, r, c, d in placed], (rows, columns)


def each_has_a_cell_of_its_own(placements):
    """A word whose every cell others fill would be found without being made."""
    owners = Counter(cell for w, r, c, d in placements for cell in cells_of(w, r, c, d))
    return all(any(owners[cell] == 1 for cell in cells_of(w, r, c, d)) for w, r, c, d in placements)


def best_layout(words, wanted, chance):
    best = None
    for _ in range(TRIES):
        placements, (rows, columns) = lay_out(words, chance)
        if len(placements) < min(wanted, len(words)) or not each_has_a_cell_of_its_own(placements):
            continue
        score = (-len(placements), rows * columns, abs(rows - columns))
        if best is None or score < best[0]:
            best = (score, placements, (rows, columns))
    return best and (best[1], best[2])


def check(design, vocabulary):
    """Fails loudly on any grid that the game could not play as designed."""
    rows, columns = design["Options"]["Pattern"]["TableSize"]["x"], design["Options"]["Pattern"]["TableSize"]["y"]
    letters = design["word"]
    grid = {}
    words = [entry["word"] for entry in design["Words"]]
    assert words and len(set(words)) == len(words), design
    for entry in design["Words"]:
        word, pattern = entry["word"], entry["Pattern"]
        assert word in vocabulary and can_form(word, letters), word
        row, column = pattern["Position"]["x"], pattern["Position"]["y"]
        for letter, (r, c) in zip(plain(word), cells_of(word, row, column, pattern["Direction"])):
            assert 0 <= r < rows and 0 <= c < columns, (word, r, c)
            assert grid.setdefault((r, c), letter) == letter, (word, r, c)
    placements = [(e["word"], e["Pattern"]["Position"]["x"], e["Pattern"]["Position"]["y"],
                   e["Pattern"]["Direction"]) for e in design["Words"]]
    assert each_has_a_cell_of_its_own(placements), design
    for word in design["ExWords"]:
        assert word in vocabulary and can_form(word, letters) and plain(word) not in map(plain, words), word
    assert Counter(plain(design["Options"]["FirstShuffle"])) == Counter(plain(letters))


def candidates(seasons, everyday):
    """The circles of the main levels, each once, with the everyday words they form."""
    seen = set()
    for levels in seasons:
        for designs in levels:
            for design in designs:
                if design.main_word in seen:
                    continue
                seen.add(design.main_word)
                formable = sorted(w for w in everyday if len(w) >= 2 and can_form(w, design.main_word))
                yield design.main_word, formable


def main():
    seasons = read_seasons()
    vocabulary = read_vocabulary(seasons)
    everyday = {word for levels in seasons for designs in levels for d in designs for word in d.answers}
    pool = list(candidates(seasons, everyday))
    chance = random.Random(1404)
    used, designs = set(), []
    for count, (shortest, longest), wanted in SEASONS:
        for _ in range(count):
            fitting = [(main, words) for main, words in pool
                       if main not in used and shortest <= len(plain(main)) <= longest
                       and len(words) >= wanted]
            if not fitting:
                sys.exit(f"no circle left for level {len(designs) + 1}")
            # The fewest words that still make the grid, so that later levels keep the rich circles.
            fitting.sort(key=lambda item: (len(plain(item[0])), len(item[1]), item[0]))
            for main, words in fitting:
                answers = [main] + chance.sample([w for w in words if w != main],
                                                 min(len(words) - 1, wanted + 1))
                layout = best_layout(answers, wanted, chance)
                if layout and len(layout[0]) >= wanted:
                    break
            else:
                sys.exit(f"no grid for level {len(designs) + 1}")
            used.add(main)
            placements, (rows, columns) = layout
            placements = placements[:wanted] if len(placements) > wanted else placements
            # Dropping words may leave a cell unreachable: lay out the kept ones again.
            kept = [w for w, *_ in placements]
            placements, (rows, columns) = best_layout(kept, len(kept), chance)
            answers = [w for w, *_ in placements]
            taken = set(map(plain, answers))
            extras = sorted(w for w in vocabulary if can_form(w, main) and plain(w) not in taken)
            design = {
                "Id": FIRST_DESIGN_ID + len(designs),
                "word": main,
                "Options": {
                    "PlayVoice": False,
                    "FirstShuffle": first_shuffle(Design(main, answers)),
                    "Pattern": {"TableSize": {"x": rows, "y": columns}},
                },
                "Words": [{"word": w, "Pattern": {"Direction": d, "Position": {"x": r, "y": c}}}
                          for w, r, c, d in placements],
                "ExWords": extras,
            }
            check(design, vocabulary)
            designs.append(design)

    OUT.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(designs, ensure_ascii=False, separators=(",", ":"))
    OUT.write_text("// Written by tools/levels/build_crossword_designs.py.\n"
                   'R"json(' + text + ')json"\n', encoding="utf-8")
    sizes = Counter(f'{d["Options"]["Pattern"]["TableSize"]["x"]}x{d["Options"]["Pattern"]["TableSize"]["y"]}'
                    for d in designs)
    print(f"{len(designs)} designs; grids {dict(sizes)}; "
          f"{sum(len(d['ExWords']) for d in designs)} extra words")


if __name__ == "__main__":
    main()
