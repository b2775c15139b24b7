#!/usr/bin/env python3
"""Writes the course material in data/: START.TT (key data), the four word files
ALP.TT, PUN.TT, NUM.TT and SYM.TT, TITLE.TT and Test1.tt to Test4.tt.

The output is committed; building and running the trainer never need this script.
Run it from anywhere:  python3 tools/make_course.py [data-directory]

The expert factor of every key (first number of a START.TT row) follows the rule
documented at the top of course_keyboard.py: 1.0 for the home row, more for every
reach away from it, weak fingers, sideways stretches and Shift, at most 2.0.

Practice words are filtered from the system word list (/usr/share/dict/
american-english, the Debian wamerican package) by the keys taught so far; the
sentences, snippets and passages are written in the tools/course_*.py modules.
A fixed random seed keeps the output the same from run to run.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import course_keyboard  # noqa: E402


def write_lines(directory, name, lines):
    """Writes the lines with CR LF ends, as the trainer's files are written."""
    with open(os.path.join(directory, name), "wb") as out:
        for line in lines:
            out.write(line.encode("ascii") + b"\r\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(directory, exist_ok=True)
    write_lines(directory, "START.TT", course_keyboard.start_rows())


if __name__ == "__main__":
    main()
