"""Lays lessons out as a word file: row count, word count, the lesson rows, then
one entry per line.

Each row's entries stand together: the key entry (column 1 points at it), the
second key shown on the keyboard picture, the presentation entries (the last one
is column 2), then the practice words (the last one is column 3).
"""
from dataclasses import dataclass, field

# A key presentation line of fewer keystrokes never counts, however well it is typed.
FEWEST_KEYSTROKES = 30


@dataclass
class Lesson:
    key: str                      # key entry: "A", "Shift-L", "()" ...
    second: str                   # second key on the picture, "" for none
    presentation: list = field(default_factory=list)
    practice: list = field(default_factory=list)


def encode(entry, punctuation):
    """Writes an entry so that the field reader gives it back whole.  Only the
    punctuation file has the placeholder rule for commas and double quotes."""
    assert entry == entry.strip(), repr(entry)
    assert "~" not in entry and "`" not in entry, entry
    if "," in entry or entry.startswith('"') or (punctuation and '"' in entry):
        assert punctuation, "a comma or leading quote needs the placeholder rule: " + entry
        return "~" + entry.replace(",", "`").replace('"', "~")
    return entry


def word_file_lines(lessons, punctuation=False):
    rows, entries = [], []
    for lesson in lessons:
        key_index = len(entries) + 1
        entries.append(lesson.key)
        entries.append(lesson.second)
        entries.extend(lesson.presentation)
        last_presentation = len(entries)
        entries.extend(lesson.practice)
        rows.append("%d,%d,%d" % (key_index, last_presentation, len(entries)))
    assert 1 <= len(rows) <= 30 and 1 <= len(entries) <= 3000, (len(rows), len(entries))
    body = [encode(e, punctuation) for e in entries]
    return [str(len(rows)), str(len(entries))] + rows + body


def fill_line(entries, start, width, extra_blank=lambda e: False):
    """The sequential key presentation: entries from `start` while they fit a line
    of `width` columns, each followed by a blank.  Returns the next index."""
    used = 0
    p = start
    while p < len(entries) and len(entries[p]) + used <= width:
        used += len(entries[p]) + 1 + (1 if extra_blank(entries[p]) else 0)
        p += 1
    return p


def fills_two_lines(presentation, width=38, extra_blank=lambda e: False):
    """True when two presentation lines in order stay inside the presentation entries
    (the entry that ends the second line included)."""
    p = fill_line(presentation, 0, width, extra_blank)
    p = fill_line(presentation, p, width, extra_blank)
    return p < len(presentation)


def shortest_random_line(presentation, width=38, extra_blank=lambda e: False):
    """The fewest keystrokes a random key presentation (attempt 3 on) can have: it
    writes entries drawn from all but the first, each with its blank, and ends at
    the first one drawn that no longer fits; its last blank is not typed."""
    pool = presentation[1:]
    longest = max(len(e) for e in pool)
    # (columns used, blanks after the last entry) of every line that can be built
    reached, todo = set(), [(0, 0)]
    while todo:
        used, trail = todo.pop()
        for e in pool:
            if used + len(e) <= width:
                blanks = 1 + (1 if extra_blank(e) else 0)
                state = (used + len(e) + blanks, blanks)
                if state not in reached:
                    reached.add(state)
                    todo.append(state)
    return min(used - trail for used, trail in reached if used + longest > width)
