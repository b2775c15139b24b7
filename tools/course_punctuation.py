"""PUN.TT: the eleven punctuation lessons and the six drill rows.

Lessons 1 and 2 teach the Shift keys with capitalised words, lessons 5, 6 and 9
the marks that stand inside or between words, and lessons 3, 4, 7, 8, 10 and 11
practise whole sentences.  Rows 12 to 17 hold sentences for the drills, which use
them in place of the word lessons 1, 2, 5, 6, 8 and 9; the drills may use every
mark of the category.
"""
from course_keyboard import second_key
from course_wordfile import FEWEST_KEYSTROKES, Lesson, fills_two_lines, shortest_random_line
import course_sentences as s
import course_words

LESSON_WIDTH = 65
DRILL_WIDTH = 71
RIGHT_HAND = set("hijklmnopuy")


def capitals(words, right_hand):
    hand = RIGHT_HAND if right_hand else set("abcdefgqrstvwxz")
    return sorted(w.capitalize() for w in words if w[0] in hand)


def sentences(rng, make, count, width, taken):
    out, tries = [], 0
    while len(out) < count:
        tries += 1
        assert tries < 100000, make.__name__
        line = make(rng)
        if len(line) <= width and line not in taken:
            taken.add(line)
            out.append(line)
    return out


def shift_left(rng, words):
    pres = ["Jj", "Kk", "Ll", "Hh", "Uu", "Ii", "Oo", "Pp", "Yy", "Nn", "Mm",
            "Jay", "Kit", "Lot", "Hop", "Use", "Ink", "Odd", "Pin", "Yes", "Nut",
            "Map", "Jog", "Kin", "Lid", "Hum"]
    practice = course_words.pick(rng, capitals(words, True), 60)
    return Lesson("Shift-L", "A", pres, practice)


def shift_right(rng, words):
    pres = ["Aa", "Ss", "Dd", "Ff", "Gg", "Qq", "Ww", "Ee", "Rr", "Tt", "Zz", "Xx",
            "Cc", "Vv", "Bb", "Ask", "Sun", "Dig", "Fox", "Gap", "Quiz", "Web",
            "Egg", "Red", "Top", "Zip", "Box", "Cut", "Van", "Bed"]
    practice = course_words.stressed(rng, capitals(words, False), capitals(words, True),
                                     70, 0.7)
    return Lesson("Shift-R", ";", pres, practice)


def period(rng, taken):
    pres = ["l.l", ".l.", "ll.", "l.l.", "Go.", "No.", "Yes.", "Sit.", "Run.", "Stop.",
            "I see.", "We did.", "Not yet.", "It is.", "So do I.", "Me too.",
            "He ran.", "Come in.", "Thanks.", "All set.", "Wait.", "Go on."]
    return Lesson(".", second_key("."), pres, sentences(rng, s.full_stop, 48, LESSON_WIDTH, taken))


def comma(rng, taken):
    pres = ["k,k", ",k,", "kk,", "k,k,", "yes,", "no,", "well,", "so,", "oh,",
            "now,", "red, tan", "one, two", "you, me", "cat, dog", "up, down",
            "hot, wet", "Yes, sir", "No, sir.", "Oh, no.", "Oh, dear"]
    return Lesson(",", second_key(","), pres, sentences(rng, s.comma, 52, LESSON_WIDTH, taken))


def semicolon(rng, words):
    pres = [";;;", "a;a", ";a;", "aa;", "a;a;", "yes;", "no;", "so;", "then;",
            "now;", "here;", "done;", "late;", "first;", "last;", "Yes; no.",
            "Go; run.", "In; out.", "Up; down", "Wet; dry", "Sit; go."]
    marked = [w + ";" for w in course_words.pick(rng, [w for w in words if len(w) <= 6], 48)]
    plain = course_words.pick(rng, capitals(words, True) + capitals(words, False), 30)
    return Lesson(";", second_key(";"), pres, course_words.stressed(rng, marked, plain, 60, 0.7))


def apostrophe(rng, dictionary):
    pres = ["';'", ";';", "''", "';';", "it's", "I'm", "don't", "can't", "we're",
            "you'll", "isn't", "he's", "she'd", "let's", "won't", "they've",
            "o'clock", "cat's", "Ann's", "we'll", "didn't", "that's"]
    contractions = [w for w in dictionary.apostrophe
                    if not w.endswith("'s") and w.islower() and len(w) <= 9]
    # possessives of first names and of everyday nouns
    names = [n + "'s" for n in s.NAMES]
    nouns = ["dog", "cat", "baby", "girl", "boy", "friend", "mother", "father", "sister",
             "brother", "teacher", "doctor", "driver", "farmer", "child", "neighbor",
             "king", "queen", "bird", "horse", "city", "world", "today", "week", "year"]
    owned = [w + "'s" for w in nouns if w + "'s" in set(dictionary.apostrophe)]
    marked = (course_words.pick(rng, contractions, 36) + course_words.pick(rng, names, 14)
              + course_words.pick(rng, owned, 14))
    return Lesson("'", second_key("'"), pres, course_words.stressed(rng, marked, [], 64, 1.0))


def quote(rng, taken):
    pres = ['";"', '"a"', '"no"', '"yes"', '";";"', '"Go"', '"Hi"', '"Stop"',
            '"Oh my"', '"Oh no"', '"Wait."', '"Sit."', '"I see."',
            'a "b" c', '"We won"', '"No way"', '"Enter"', '"Thanks"',
            '"Done."', '"Read."']
    return Lesson('"', second_key('"'), pres, sentences(rng, s.quotation, 56, LESSON_WIDTH, taken))


def colon(rng, taken):
    pres = [";:;", ":;:", "::", ";:;:", "Note:", "To:", "From:", "Re:", "Date:",
            "Sir:", "Topic:", "Alert:", "Tip:", "Menu:", "Time:",
            "Place:", "Madam:", "Cast:", "Items:", "Answer:"]
    return Lesson(":", second_key(":"), pres, sentences(rng, s.colon, 56, LESSON_WIDTH, taken))


def slash(rng):
    pres = [";/;", "/;/", "//", ";/;/", "a/b", "and/or", "he/she", "yes/no",
            "on/off", "in/out", "up/down", "his/her", "win/lose", "now/then",
            "buy/sell", "hot/cold", "go/stop", "am/pm", "to/from"]
    return Lesson("/", second_key("/"), pres, course_words.pick(rng, s.PAIRS, 56))


def question(rng, taken):
    pres = [";?;", "?;?", "??", ";?;?", "Who?", "Why?", "How?", "What?", "Where?",
            "When?", "Is it?", "Yes?", "Really?", "Are you?", "Can we?", "May I?",
            "Whose?", "Ready?", "Now?", "Why not?"]
    return Lesson("?", second_key("?"), pres, sentences(rng, s.question, 60, LESSON_WIDTH, taken))


def exclamation(rng, taken):
    pres = ["a!a", "!a!", "aa!", "a!a!", "Oh!", "Wow!", "Yes!", "No!", "Stop!",
            "Help!", "Go!", "Run!", "Ouch!", "Hurry!", "Look!", "Bravo!",
            "Not now!", "Come on!", "Go on!", "At last!"]
    return Lesson("!", second_key("!"), pres, sentences(rng, s.exclamation, 60, LESSON_WIDTH, taken))


def drill(rng, key, second, make, taken):
    return Lesson(key, second, [], sentences(rng, make, 45, DRILL_WIDTH, taken))


def lessons(rng, dictionary):
    words = dictionary.using("abcdefghijklmnopqrstuvwxyz", 7)
    taken = set()
    rows = [
        shift_left(rng, words), shift_right(rng, words), period(rng, taken),
        comma(rng, taken), semicolon(rng, words), apostrophe(rng, dictionary),
        quote(rng, taken), colon(rng, taken), slash(rng), question(rng, taken),
        exclamation(rng, taken),
        drill(rng, "Shift-L", "A", s.shift_left_drill, taken),
        drill(rng, "Shift-R", ";", s.shift_right_drill, taken),
        drill(rng, ";", second_key(";"), s.semicolon, taken),
        drill(rng, "'", second_key("'"), s.apostrophe, taken),
        drill(rng, ":", second_key(":"), s.colon, taken),
        drill(rng, "/", second_key("/"), s.slash, taken),
    ]
    for number, row in enumerate(rows[:11], start=1):
        extra = (lambda e: e.endswith(":")) if number == 8 else (lambda e: False)
        assert fills_two_lines(row.presentation, 38, extra), row.key
        assert shortest_random_line(row.presentation, 38, extra) >= FEWEST_KEYSTROKES, row.key
    return rows
