#!/usr/bin/env python3
"""Writes the main levels in content/ from levels.txt and extra_words.txt.

Saved games refer to words by position. So a list of extra words that is already in content/ is only
appended to (delete the file to start it afresh), and the designs of a released level should stay.
"""

import argparse
import hashlib
import itertools
import json
import os
import subprocess
import sys
from collections import Counter
from pathlib import Path
from typing import NamedTuple

SOURCE_DIR = Path(__file__).resolve().parent
CONTENT_DIR = SOURCE_DIR.parents[1] / "content"


class SeasonTerms(NamedTuple):
    map_id: int
    level_coin: int
    season_coin: int
    point: int


# A hint costs 45 coins: nine of the first levels pay for one, and three of the last.
SEASON_TERMS = [
    SeasonTerms(map_id=0, level_coin=5, season_coin=25, point=10),
    SeasonTerms(map_id=0, level_coin=5, season_coin=30, point=10),
    SeasonTerms(map_id=0, level_coin=8, season_coin=45, point=15),
    SeasonTerms(map_id=0, level_coin=10, season_coin=60, point=20),
    SeasonTerms(map_id=1, level_coin=10, season_coin=75, point=25),
    SeasonTerms(map_id=1, level_coin=12, season_coin=90, point=30),
    SeasonTerms(map_id=1, level_coin=15, season_coin=110, point=35),
    SeasonTerms(map_id=1, level_coin=15, season_coin=150, point=40),
]

# Words that fill the jar, and the coins it then pays. The last step repeats.
JAR_LADDER = [(5, 15), (8, 20), (12, 30), (16, 35), (20, 45), (25, 50)]

# The season and level of the lesson on extra words.
FIRST_EXTRA_WORD_LEVEL = (2, 4)

# Words this short fit so many circles that they count once in the game, not once a season.
GLOBAL_EXTRA_WORD_LENGTH = 2

PRAISED_WORD_LENGTH = 5

# Correct words that the spelling dictionary lacks.
KNOWN_SPELLINGS = {"جارو", "سه", "سی", "مادری", "یک"}


class Design(NamedTuple):
    main_word: str
    answers: list[str]


def plain(word):
    """The word as a player forms it: the circle has no alef with madda."""
    return word.replace("آ", "ا")


def can_form(word, main_word):
    return Counter(plain(word)) <= Counter(plain(main_word))


def source_lines(name):
    lines = (SOURCE_DIR / name).read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def read_seasons():
    """Seasons, each a list of levels, each a list of designs."""
    seasons = []
    for line in source_lines("levels.txt"):
        if line == "season":
            seasons.append([])
            continue
        keyword, main_word, *answers = line.replace(":", " ").split()
        if keyword == "level":
            seasons[-1].append([])
        elif keyword != "or":
            sys.exit(f"levels.txt: cannot read the line: {line}")
        seasons[-1][-1].append(Design(main_word, [*answers, main_word]))
    return seasons


def read_vocabulary(seasons):
    words = {word for line in source_lines("extra_words.txt") for word in line.split()}
    for levels in seasons:
        for design in itertools.chain(*levels):
            words.update(design.answers)
    return words


def first_shuffle(design):
    """A fixed order of the letters that gives away as little as it can around the circle."""
    main_word = plain(design.main_word)
    long_answers = [plain(word) for word in design.answers if len(word) >= len(main_word) - 1]

    def giveaway(order):
        clockwise = order * 2
        anticlockwise = clockwise[::-1]
        return (
            main_word in clockwise,
            main_word in anticlockwise,
            sum(word in clockwise or word in anticlockwise for word in long_answers),
            hashlib.sha256(order.encode()).digest(),
        )

    return min(map("".join, itertools.permutations(main_word)), key=giveaway)


def extra_words(season_id, levels, vocabulary):
    """The words that some circle of the season can form without their being its answers."""
    words = set()
    for level_id, designs in enumerate(levels):
        if (season_id, level_id) < FIRST_EXTRA_WORD_LEVEL:
            continue
        for design in designs:
            formable = {plain(word) for word in vocabulary if can_form(word, design.main_word)}
            words |= formable - set(map(plain, design.answers))
    return words


def design_record(design, season_id, level_id, design_id):
    # The hand of the first lesson traces the letters by their place in the main word.
    is_first_lesson = (season_id, level_id) == (0, 0)
    return {
        "DesignUniqueId": season_id * 1000 + level_id * 10 + design_id,
        "MainWord": design.main_word,
        "FirstShuffle": design.main_word if is_first_lesson else first_shuffle(design),
        "Words": design.answers,
        "PlayVoice": len(design.main_word) >= PRAISED_WORD_LENGTH,
    }


def season_record(season_id, levels, terms, extras):
    return {
        "SeasonId": season_id,
        "Levels": [
            {
                "Designs": [
                    design_record(design, season_id, level_id, design_id)
                    for design_id, design in enumerate(designs)
                ],
                "Coin": terms.level_coin,
            }
            for level_id, designs in enumerate(levels)
        ],
        "ExtraWords": extras,
        "Coin": terms.season_coin,
        "Point": terms.point,
        "LevelBackground": f"seasons/background_{season_id}",
    }


def game_record(seasons, global_extras):
    return {
        "Seasons": [
            {
                "SeasonName": f"seasons/title_{season_id}",
                "MapId": SEASON_TERMS[season_id].map_id,
                "LevelCount": len(levels),
            }
            for season_id, levels in enumerate(seasons)
        ],
        "GlobalExtraWord": global_extras,
        "ExtraWordLevels": [{"WordCount": count, "Coin": coin} for count, coin in JAR_LADDER],
        "ExtraWordSeasonId": FIRST_EXTRA_WORD_LEVEL[0],
        "ExtraWordStartLevelId": FIRST_EXTRA_WORD_LEVEL[1],
    }


def extended_list(path, member, words):
    """The list that the record at `path` holds now, followed by the words it lacks."""
    listed = json.loads(path.read_text(encoding="utf-8"))[member] if path.exists() else []
    return listed + sorted(words - set(listed))


def write_record(path, record):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(record, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def write_content(seasons, vocabulary):
    global_extras = set()
    for season_id, (levels, terms) in enumerate(zip(seasons, SEASON_TERMS, strict=True)):
        extras = extra_words(season_id, levels, vocabulary)
        short = {word for word in extras if len(word) <= GLOBAL_EXTRA_WORD_LENGTH}
        global_extras |= short
        path = CONTENT_DIR / "SeasonDatabases" / f"Season_{season_id}.json"
        listed = extended_list(path, "ExtraWords", extras - short)
        write_record(path, season_record(season_id, levels, terms, listed))

    path = CONTENT_DIR / "GameInfo.json"
    write_record(path, game_record(seasons, extended_list(path, "GlobalExtraWord", global_extras)))


def check_spelling(vocabulary):
    unknown = subprocess.run(
        ["hunspell", "-d", "fa_IR", "-i", "utf-8", "-L"],
        input="\n".join(sorted(vocabulary - KNOWN_SPELLINGS)) + "\n",
        env={**os.environ, "LC_ALL": "C.UTF-8"},
        stdout=subprocess.PIPE,
        encoding="utf-8",
        check=True,
    ).stdout.split()
    if unknown:
        sys.exit("Not in the dictionary: " + " ".join(unknown))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "--check-spelling",
        action="store_true",
        help="first look every word up (needs the packages hunspell and myspell-fa)",
    )
    arguments = parser.parse_args()

    seasons = read_seasons()
    vocabulary = read_vocabulary(seasons)
    if arguments.check_spelling:
        check_spelling(vocabulary)
    write_content(seasons, vocabulary)


if __name__ == "__main__":
    main()
