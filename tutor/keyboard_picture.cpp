// The keyboard picture of a key presentation: the keys learned so far, and the
// lesson's new key with its companion key in reverse video.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/screen_text.hpp"
#include "tutor/graphs.hpp"

namespace vk::tutor {

namespace {

// Rows 12 to 15. The letter rows start out as dots so that each learned letter appears in its place.
constexpr ScreenText kLetterPicture[] = {
    {12, 18, "   ·   ·   ·   ·   ·   ·   ·   ·   ·   ·              "},
    {13, 18, "    ·   ·   ·   ·   ·   ·   ·   ·   ·   ·             "},
    {14, 18, "     A   S   D   F   ·   ·   J   K   L   ;            "},
    {15, 18, "      ·   ·   ·   ·   ·   ·   ·   ·   ·   ·           "},
};
constexpr ScreenText kPunctuationPicture[] = {
    {12, 17, "    ·   ·   ·   ·   ·   ·   ·   ·   ·   ·              "},
    {13, 17, "     Q   W   E   R   T   Y   U   I   O   P             "},
    {14, 17, "      A   S   D   F   G   H   J   K   L   ;   ·        "},
    {15, 17, "Shift  Z   X   C   V   B   N   M   ·   ·   ·  Shift    "},
};
constexpr ScreenText kSymbolPicture[] = {
    {12, 17, "    1   2   3   4   5   6   7   8   9   0   ·   ·      "},
    {13, 17, "     Q   W   E   R   T   Y   U   I   O   P   ·   ·     "},
    {14, 17, "      A   S   D   F   G   H   J   K   L   ;   '        "},
    {15, 17, "Shift  Z   X   C   V   B   N   M   ,   .   /  Shift    "},
};

void drawPicture(Runtime& rt, int category) {
    if (category == kAlphabet || category == kNumberKeys) drawTexts(rt, kLetterPicture);
    else if (category == kPunctuation) drawTexts(rt, kPunctuationPicture);
    else drawTexts(rt, kSymbolPicture);
}

// Screen position of a key in the picture: START.TT counts key rows from the row
// above the picture's first.
struct KeyPlace {
    int row = 0;
    int col = 0;
};

KeyPlace placeOf(const SharedState& s, int key) {
    return {s.keyRow[key] - 1, s.keyColumn[key]};
}

void drawLearnedKeys(Runtime& rt, const SharedState& s, int lesson) {
    const int last = std::min<int>(lesson - 1, s.lessonRowCount);
    for (int j = 1; j <= last; ++j) {
        const std::string& entry = lessonEntry(s, j, 0);
        const int key = keyIndexOf(entry);
        if (key == 0) continue;
        const KeyPlace place = placeOf(s, key);
        rt.locate(place.row, place.col);
        rt.putCode(static_cast<uint8_t>(entry[0]));
        // Keys taught as a pair show their second member as well.
        if (entry == "<>") rt.printAt(15, 56, ">");
        if (entry == "{}") rt.printAt(13, 66, "}");
        if (entry == "()") rt.printAt(12, 57, ")");
    }
}

// "▌" text "▐" with its first character at the key's own place.
void highlightAt(Runtime& rt, int row, int col, std::string_view codes) {
    rt.printAt(row, col, "▌");
    rt.printCodes(codes);
    rt.print("▐");
}

void drawSecondKey(Runtime& rt, const SharedState& s, const std::string& entry) {
    if (entry == "Shift-L") return highlightAt(rt, 15, 16, "Shift");
    if (entry == "Shift-R") return highlightAt(rt, 15, 62, "Shift");
    const int key = keyIndexOf(entry);
    if (key == 0) return;
    const KeyPlace place = placeOf(s, key);
    highlightAt(rt, place.row, place.col - 1, entry);
}

void drawNewKey(Runtime& rt, const SharedState& s, const std::string& entry) {
    if (entry == "Shift-L") return highlightAt(rt, 15, 15, "Shift");
    if (entry == "Shift-R") return highlightAt(rt, 15, 61, "Shift");
    const int key = keyIndexOf(entry);
    if (key == 0) return;
    const KeyPlace place = placeOf(s, key);
    highlightAt(rt, place.row, place.col - 1, entry.substr(0, 1));
    switch (entry[0]) {
        case 'A': rt.printAt(14, 26, "▌S▐█▌D▐█▌F▐"); break;  // the first lesson: all home keys
        case '<': rt.printAt(15, 55, "▌>▐"); break;
        case '{': rt.printAt(13, 65, "▌}▐"); break;
        case '(': rt.printAt(12, 56, "▌)▐"); break;
        default: break;
    }
}

}  // namespace

void drawKeyboard(Tutor& t) {
    Runtime& rt = t.rt;
    const int c = t.run.ex.category;
    const int lesson = t.run.ex.lessonNumber;
    rt.cursorVisible(false);
    if (!isCategory(c)) return;
    drawPicture(rt, c);
    drawLearnedKeys(t.rt, t.s, lesson);
    rt.color(0, 15);
    drawSecondKey(t.rt, t.s, lessonEntry(t.s, lesson, 1));
    drawNewKey(t.rt, t.s, lessonEntry(t.s, lesson, 0));
    rt.color(15, 0);
}

}  // namespace vk::tutor
