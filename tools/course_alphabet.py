"""ALP.TT: the 23 lessons of the alphabet keys.

Lesson 1 teaches the four home keys of the left hand, lessons 2 to 4 those of the
right hand, and every later lesson one reach from a home key, in an order that
brings the most frequent letters early and alternates the hands: first the
middle-finger and index reaches of the top row, then the home-row stretches and
the bottom row, and last the little-finger keys Q and Z.
"""
from course_keyboard import KEYS
from course_wordfile import FEWEST_KEYSTROKES, Lesson, fills_two_lines, shortest_random_line
import course_words

ORDER = "AJKLEIRUTOGHNCMWYPVBXQZ"


def taught_letters(lesson_number):
    letters = "asdf"
    for key in ORDER[1:lesson_number]:
        letters += key.lower()
    return letters


def second_key(letter):
    if letter in "AJKL":
        return ""
    return KEYS[letter].home_key


def groups(rng, dictionary, new, allowed, count, first_letters):
    """Letter groups for the first lessons, where the word list has too few words:
    each holds a new key, and their first letters run through `first_letters`.  A
    group never spells an abbreviation or a name of the large word list, nor
    three k in a row."""
    out, tries = [], 0
    while len(out) < count and tries < 10000:
        tries += 1
        first = first_letters[len(out) % len(first_letters)]
        size = rng.choice((3, 3, 4, 4, 5))
        body = [rng.choice(allowed) for _ in range(size - 1)]
        group = first + "".join(body)
        if not set(group) & set(new) or "kkk" in group or group in out:
            continue
        if group in dictionary.every:
            continue
        out.append(group)
    return out


def presentation(dictionary, letter, home, allowed):
    """Groups of the new key with its home key, then short words that hold it.
    A new home key (J K L) is paired with each home key learned before it."""
    x = letter
    partners = [home] if home else [p for p in "fdsajkl" if p in allowed and p != x]
    entries = ["kk" if x == "k" else x * 3]
    for h in partners:
        entries += [h + x + h, x + h + x]
    if home:
        h = home
        entries += [h + h + x, h + x + x + h, x + h + h + x, x + x + h, h + x, x + h,
                    h + x + h + x]
    else:
        entries += [x + p for p in partners] + [p + x for p in partners]
        entries += [x + x + p for p in partners] + [p + p + x for p in partners]
    words = sorted((w for w in dictionary.using(allowed, 6) if x in w),
                   key=lambda w: (len(w), w))
    entries += [w for w in words if len(w) >= 3][:14]
    return entries


def first_presentation():
    return ["fff", "ddd", "sss", "aaa", "fdsa", "asdf", "ff dd", "ss aa", "fads",
            "sad", "dad", "add", "ads", "fad", "asdf", "dads", "adds", "sass",
            "fdsa", "as", "ad", "sad", "fad"]


def practice_count(number):
    if number <= 4:
        return 36 + 4 * number
    return 60 + 5 * (number - 5)


def lesson(rng, dictionary, number):
    key = ORDER[number - 1]
    allowed = taught_letters(number)
    if number == 1:
        pres = first_presentation()
        new = "asdf"
    else:
        new = key.lower()
        home = second_key(key).lower()
        if home == ";":
            home = "l"  # P: the little finger's home key has no letter to drill with
        pres = presentation(dictionary, new, home, allowed)
    count = practice_count(number)
    words = dictionary.using(allowed, 8)
    with_key = [w for w in words if set(w) & set(new)]
    without = [w for w in words if not set(w) & set(new)]
    if number <= 4:
        # Few words exist yet: mix the real ones with letter groups that open
        # with every key taught so far.
        made = groups(rng, dictionary, new, allowed, count // 2, sorted(set(allowed)))
        practice = course_words.stressed(rng, made + with_key, without, count, 0.6)
    else:
        practice = course_words.stressed(rng, with_key, without, count, 0.65)
    assert fills_two_lines(pres), key
    assert shortest_random_line(pres) >= FEWEST_KEYSTROKES, key
    return Lesson(key, second_key(key), pres, practice)


def lessons(rng, dictionary):
    return [lesson(rng, dictionary, n) for n in range(1, len(ORDER) + 1)]
