"""The keyboard the course teaches on, and the per-key data of START.TT.

Each key row of a standard US keyboard is listed with the screen row its caps
take on the keyboard pictures, the column of its first cap, and the finger that
types each key.  Caps stand four columns apart.  START.TT stores the screen row
plus one, because the pictures draw a cap one row above its stored key row.

Expert factor (the first number of every START.TT row), in hundredths, then
rounded half away from zero to tenths and capped at 2.0:
  100                      every key starts at 1.0, the pace of the home row
  + 25 top letter row      a reach of one row up
  + 30 bottom row          a reach down curls the finger, a little harder
  + 50 number row          two rows up, usually without looking
  + 10 ring finger         weaker than index and middle fingers
  + 20 little finger       weakest finger
  + 15 inner index column  the sideways stretch to G H T Y B N 5 6
  + 10 per column that the little finger stretches outward past its own
       column (' - [ = ] \ `)
  + 30 shifted character   the other hand's little finger holds Shift
So F and J are 1.0, A and ; 1.2, E 1.3, Q 1.5, 4 1.5, ! 2.0.
"""

# (screen row, first cap column, [(unshifted, shifted, finger), ...])
# Fingers: L/R hand, then P little, R ring, M middle, I index.
KEY_ROWS = [
    (12, 17, [("`", "~", "LP"), ("1", "!", "LP"), ("2", "@", "LR"),
              ("3", "#", "LM"), ("4", "$", "LI"), ("5", "%", "LI"),
              ("6", "^", "RI"), ("7", "&", "RI"), ("8", "*", "RM"),
              ("9", "(", "RR"), ("0", ")", "RP"), ("-", "_", "RP"),
              ("=", "+", "RP")]),
    (13, 22, [("q", "Q", "LP"), ("w", "W", "LR"), ("e", "E", "LM"),
              ("r", "R", "LI"), ("t", "T", "LI"), ("y", "Y", "RI"),
              ("u", "U", "RI"), ("i", "I", "RM"), ("o", "O", "RR"),
              ("p", "P", "RP"), ("[", "{", "RP"), ("]", "}", "RP"),
              ("\\", "|", "RP")]),
    (14, 23, [("a", "A", "LP"), ("s", "S", "LR"), ("d", "D", "LM"),
              ("f", "F", "LI"), ("g", "G", "LI"), ("h", "H", "RI"),
              ("j", "J", "RI"), ("k", "K", "RM"), ("l", "L", "RR"),
              (";", ":", "RP"), ("'", '"', "RP")]),
    (15, 24, [("z", "Z", "LP"), ("x", "X", "LR"), ("c", "C", "LM"),
              ("v", "V", "LI"), ("b", "B", "LI"), ("n", "N", "RI"),
              ("m", "M", "RM"), (",", "<", "RM"), (".", ">", "RR"),
              ("/", "?", "RP")]),
]

HOME_ROW = 14
# The home key of each finger, as the capital or mark shown on the pictures.
HOME_KEY = {"LP": "A", "LR": "S", "LM": "D", "LI": "F",
            "RI": "J", "RM": "K", "RR": "L", "RP": ";"}
# The column each little finger rests on; reaches beyond it are stretches.
LITTLE_COLUMN = {"LP": 0, "RP": 9}
INNER_INDEX = set("gGhHtTyYbBnN5%6^")
ROW_COST = {12: 50, 13: 25, 14: 0, 15: 30}
FINGER_COST = {"P": 20, "R": 10, "M": 0, "I": 0}


class Key:
    """One character: where its cap is drawn, which finger and hand type it."""

    def __init__(self, char, screen_row, column, finger, shifted, position):
        self.char = char
        self.screen_row = screen_row
        self.column = column
        self.finger = finger
        self.shifted = shifted
        self.position = position  # index of the key within its row

    @property
    def hand(self):
        return 1 if self.finger[0] == "L" else 2

    @property
    def home_key(self):
        return HOME_KEY[self.finger]

    def stretch(self):
        """Columns the little finger reaches outward past its own column."""
        if self.finger == "RP":
            # the right little finger's own column is P / ; / 0, one per row
            own = {12: 10, 13: 9, 14: 9, 15: 9}[self.screen_row]
            return max(0, self.position - own)
        if self.finger == "LP":
            own = {12: 1, 13: 0, 14: 0, 15: 0}[self.screen_row]
            return max(0, own - self.position)
        return 0

    def expert_hundredths(self):
        cost = 100 + ROW_COST[self.screen_row] + FINGER_COST[self.finger[1]]
        if self.char in INNER_INDEX:
            cost += 15
        cost += 10 * self.stretch()
        if self.shifted:
            cost += 30
        return min(cost, 200)

    def expert_factor(self):
        """The factor in tenths, rounded half away from zero."""
        return (self.expert_hundredths() + 5) // 10


def build_keys():
    keys = {}
    for screen_row, first_column, row in KEY_ROWS:
        for position, (plain, shifted, finger) in enumerate(row):
            column = first_column + 4 * position
            keys[plain] = Key(plain, screen_row, column, finger, False, position)
            keys[shifted] = Key(shifted, screen_row, column, finger, True, position)
    return keys


KEYS = build_keys()


def start_rows():
    """The 93 rows of START.TT, for "!" (code 33) to "}" (code 125)."""
    rows = []
    for code in range(33, 126):
        key = KEYS[chr(code)]
        tenths = key.expert_factor()
        rows.append("%d.%d,%d,%d,%d" % (tenths // 10, tenths % 10,
                                        key.screen_row + 1, key.column, key.hand))
    return rows


def second_key(char):
    """The second key a lesson shows for its new key: the Shift key of the other
    hand for a shifted character, else the home key of the finger that types it
    (none when the key is a home key itself)."""
    key = KEYS[char]
    if key.shifted and not char.isalpha():
        return "Shift-L" if key.hand == 2 else "Shift-R"
    home = key.home_key
    return "" if home == char.upper() else home
