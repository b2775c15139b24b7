// Exercise texts: presentation, practice and drill lines, the focus keys of the
// drills and their title row, and the blanking of the box. The lesson tables here
// are built directly in the shared state block, so each case shows its own words.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/word_file.hpp"
#include "tests/harness.hpp"
#include "tutor/exercise_engine.hpp"
#include "tutor/exercise_text.hpp"
#include "tutor/word_loader.hpp"

namespace vk::tutor {
namespace {

using test::Rig;
using test::rowWith;

// Builds word list entries and lesson rows in the block, in file order.
struct Course {
    SharedState& s;
    int next = 1;

    int add(const std::string& word) {
        s.wordList[next] = word;
        return next++;
    }
    // Row r: key entry, the second-key entry, presentation entries, practice words.
    void row(int r, const std::string& key, const std::vector<std::string>& presentation,
             const std::vector<std::string>& practice) {
        const int k = add(key);
        add("");
        for (const auto& p : presentation) add(p);
        const int b = next - 1;
        for (const auto& w : practice) add(w);
        const int c = next - 1;
        s.lessonTable[r] = {0, static_cast<int16_t>(k), static_cast<int16_t>(b),
                            static_cast<int16_t>(c), static_cast<int16_t>(b + 1)};
        s.lessonRowCount = static_cast<int16_t>(std::max<int>(s.lessonRowCount, r));
    }
};

struct TextRig {
    Rig rig;
    Tutor t{rig.rt, rig.shared, {}};
    Course course{rig.shared};

    TextRig(int category, int mode) {
        rig.rt.beginProgram(Program::Tutor);
        t.run.category = CategoryDescriptor{category, categoryName(category), "", firstDrillRow(category)};
        t.run.ex.category = static_cast<int16_t>(category);
        t.run.ex.boxMode = static_cast<int16_t>(mode);
        t.run.ex.lineNumber = 1;
        t.run.ex.attemptNumber = 1;
        t.run.box = boxGeometry(mode, category);
    }
    // Rows 1..n whose key entry is the given character and whose only practice word
    // is "w<row>", so that a line shows which rows it took its words from.
    void oneWordRows(const std::string& keys) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            course.row(r, std::string(1, keys[i]), {}, {"w" + std::to_string(r)});
        }
    }
    void focus(int slot, int row) {
        t.run.drill.focus[slot] = FocusSlot{keyEntry(rig.shared, row), static_cast<int16_t>(row)};
    }
    std::vector<int> focusRows() const {
        std::vector<int> rows;
        for (int i = 1; i <= 4; ++i) rows.push_back(t.run.drill.focus[i].row);
        return rows;
    }
    // The words of a text row, in order.
    std::vector<std::string> words(int row) const {
        std::istringstream in(rig.row(row));
        std::vector<std::string> out;
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    }
};

const std::string kAlphabetKeys = "ABCDEFGHIJKLMNOPQRSTUVW";
const std::string kPunctuationKeys = "..,;'\":/?!...";  // rows 1-13; 12, 13 stand for the Shifts

// ---- focus keys -------------------------------------------------------------

TEST(SelectFocusKeys, AllRatingsZeroTakeTheFirstFourRowsFromTheFirstDrillRow) {
    struct Case {
        int category;
        std::string keys;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {kAlphabet, kAlphabetKeys, {5, 6, 7, 8}},
        {kNumberKeys, "1234567890", {5, 6, 7, 8}},
        {kSymbols, "$#%&(-=+*<^@[{_\\|", {1, 2, 3, 4}},
        // Lessons 1 and 2 hand over to rows 12 and 13.
        {kPunctuation, "..,;'\":/?!.LR....", {12, 13, 3, 4}},
    };
    for (const Case& c : cases) {
        TextRig x(c.category, kDrills);
        x.oneWordRows(c.keys);
        selectFocusKeys(x.t);
        EXPECT_EQ(x.focusRows(), c.rows) << categoryName(c.category);
        EXPECT_EQ(x.t.run.drill.focus[1].keyText, keyEntry(x.rig.shared, c.rows[0]));
    }
}

TEST(SelectFocusKeys, TheLowestBandThatHoldsAKeyWinsInLessonOrder) {
    TextRig x(kAlphabet, kDrills);
    x.oneWordRows(kAlphabetKeys);
    auto rating = [&](char lower) -> int16_t& { return x.rig.shared.flags[lower - 32]; };
    for (char ch = 'a'; ch <= 'z'; ++ch) rating(ch) = 60;
    rating('c') = 0;   // row 3 lies before the first drill row: never a focus key
    rating('f') = 12;  // band "at most 15"
    rating('t') = 10;  // band "at most 10", with "i"
    rating('i') = 8;
    selectFocusKeys(x.t);
    EXPECT_EQ(x.focusRows(), (std::vector<int>{9, 20, 0, 0}));
    EXPECT_EQ(x.t.run.drill.focus[2].keyText, "T");

    for (char ch = 'a'; ch <= 'z'; ++ch) rating(ch) = 46;
    selectFocusKeys(x.t);
    EXPECT_EQ(x.focusRows(), (std::vector<int>{0, 0, 0, 0})) << "every key above 45: none";
}

TEST(SelectFocusKeys, PunctuationShiftRowsGoByTheShiftRatings) {
    TextRig x(kPunctuation, kDrills);
    x.oneWordRows("..,;'\":/?!.LR....");
    std::fill(x.rig.shared.flags.begin(), x.rig.shared.flags.begin() + 103, int16_t{60});
    x.rig.shared.flags[kRightShiftSlot] = 0;
    x.rig.shared.flags[';' - 32] = 0;  // lesson 4
    selectFocusKeys(x.t);
    EXPECT_EQ(x.focusRows(), (std::vector<int>{13, 4, 0, 0}));
}

TEST(SelectFocusKeys, TheSkipFlagKeepsTheSlotsEmptyForOneMoreDrill) {
    TextRig x(kPunctuation, kDrills);
    x.oneWordRows("..,;'\":/?!.LR....");
    x.t.run.drill.skipFlag = 1;  // as the start of the punctuation drills leaves it
    selectFocusKeys(x.t);
    EXPECT_EQ(x.focusRows(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(x.t.run.drill.skipFlag, 0);
    selectFocusKeys(x.t);
    EXPECT_EQ(x.focusRows(), (std::vector<int>{12, 13, 3, 4}));
}

TEST(ShowFocusKeys, TitleRowListsTheKeysWithTwoTonesEach) {
    TextRig x(kAlphabet, kDrills);
    x.oneWordRows(kAlphabetKeys);
    auto& flags = x.rig.shared.flags;
    std::fill(flags.begin() + 'a' - 32, flags.begin() + 'z' - 31, int16_t{60});
    flags['e' - 32] = 0;
    flags['f' - 32] = 0;
    x.rig.rt.printAt(1, 1, "Alphabet Keys: Q R S T U V W X Y Z");
    selectFocusKeys(x.t);
    const double start = x.rig.console.now();
    showFocusKeys(x.t);
    EXPECT_EQ(x.rig.row(1), rowWith(1, "Alphabet Keys: E F"));
    std::vector<double> hz;
    for (const auto& tone : x.rig.tones()) hz.push_back(tone.hz);
    EXPECT_EQ(hz, (std::vector<double>{300, 350, 300, 350}));
    EXPECT_GE(x.rig.console.now() - start, 0.5 + 2 * 0.3);

    // After a drill that left every key above 45 the title is the name alone, silently.
    flags['e' - 32] = 60;
    flags['f' - 32] = 60;
    selectFocusKeys(x.t);
    x.rig.sound.tones.clear();
    showFocusKeys(x.t);
    EXPECT_EQ(x.rig.row(1), rowWith(1, "Alphabet Keys"));
    EXPECT_TRUE(x.rig.tones().empty());
}

TEST(ShowFocusKeys, NoTonesWithTheSoundOff) {
    TextRig x(kSymbols, kDrills);
    x.oneWordRows("$#%&(-=+*<^@[{_\\|");
    x.rig.shared.flags[kSoundOffSlot] = 1;
    x.rig.rt.printAt(1, 1, "Symbols");
    x.focus(1, 3);
    showFocusKeys(x.t);
    EXPECT_EQ(x.rig.row(1), rowWith(1, "Symbols: %"));
    EXPECT_TRUE(x.rig.tones().empty());
}

// ---- drill lines ------------------------------------------------------------

TEST(FillDrillLine, AlternatesTheLessonCycleWithTheFocusWords) {
    TextRig x(kAlphabet, kDrills);
    x.oneWordRows("ABCDEFGHIJKL");  // 12 rows: the cycle runs 5..12, then back to 5
    x.t.run.wordPointer = 5;
    x.focus(1, 10);
    x.focus(2, 11);
    fillDrillLine(x.t);
    // At column 73 neither "w6" nor the focus word "w11" fits: the line ends there.
    EXPECT_EQ(x.rig.row(3), rowWith(7, "w5 w10 w6 w11 w7 w10 w8 w11 w9 w10 w10 w11 w11 w10 w12 w11 "
                                       "w5 w10"));
    EXPECT_EQ(x.t.run.wordPointer, 6);
    EXPECT_EQ(x.t.run.drill.focusPointer, 2);
}

TEST(FillDrillLine, PunctuationCycleUsesTheDrillRowsWithTwoBlanks) {
    TextRig x(kPunctuation, kDrills);
    x.oneWordRows("..,;'\":/?!.LR....");
    x.t.run.wordPointer = 7;  // the drill start row of punctuation
    x.t.run.ex.lineNumber = 2;
    fillDrillLine(x.t);
    EXPECT_EQ(x.rig.row(6), rowWith(4, "w7  w16  w17  w10  w11  w12  w13  w3  w4  w14  w15  w7  w16  w17  w10"));
}

TEST(FillDrillLine, AWordTooLongIsSkippedAndTheEleventhMissInARowEndsTheLine) {
    TextRig x(kAlphabet, kDrills);
    x.course.row(1, "A", {}, {"x"});
    x.course.row(5, "E", {}, {"aaaa"});
    x.course.row(6, "F", {}, {std::string(70, 'z')});  // never fits a drill row
    x.course.row(7, "G", {}, {"bb"});
    x.t.run.wordPointer = 5;
    x.focus(1, 7);
    x.focus(2, 7);
    fillDrillLine(x.t);
    // Row 6's word is missed again and again, the focus words still come between;
    // ten misses are counted, the eleventh ends the line although there is room.
    std::string expected = "aaaa";
    for (int i = 0; i < 11; ++i) expected += " bb";
    EXPECT_EQ(x.rig.row(3), rowWith(7, expected));
    EXPECT_EQ(x.t.run.wordPointer, 6);
}

TEST(FillDrillLine, EachRowsWalkStaysInItsRangeAndGoesOnInTheNextLine) {
    TextRig x(kNumberKeys, kDrills);
    std::set<std::string> practice;
    for (int r = 1; r <= 10; ++r) {
        std::vector<std::string> words;
        const int count = r == 7 ? 2 : 5;  // row 7: a range shorter than a wrap's jump
        for (int i = 0; i < count; ++i) words.push_back("r" + std::to_string(r) + char('a' + i));
        practice.insert(words.begin(), words.end());
        x.course.row(r, std::to_string(r % 10), {"intro" + std::to_string(r)}, words);
    }
    x.t.run.wordPointer = drillStartRow(kNumberKeys);
    x.focus(1, 7);
    x.focus(2, 9);
    for (int drill = 0; drill < 40; ++drill) {
        for (int line = 1; line <= 3; ++line) {
            x.t.run.ex.lineNumber = static_cast<int16_t>(line);
            const int p = x.t.run.wordPointer;
            const std::string next = wordAt(x.rig.shared, lessonCell(x.rig.shared, p, 4));
            fillDrillLine(x.t);
            const auto words = x.words(3 * line);
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(words.front(), next) << "line " << line << " of drill " << drill;
            for (const auto& w : words) EXPECT_TRUE(practice.count(w)) << w;
        }
        for (int r = 1; r <= 10; ++r) {
            const int col4 = lessonCell(x.rig.shared, r, 4);
            EXPECT_GT(col4, lessonCell(x.rig.shared, r, 2)) << "row " << r;
            EXPECT_LE(col4, lessonCell(x.rig.shared, r, 3)) << "row " << r;
        }
        clearBoxText(x.t);
    }
}

// ---- lesson lines -------------------------------------------------------------

TEST(FillLessonLine, SequentialPresentationGoesOnWhereTheLastAttemptStopped) {
    TextRig x(kAlphabet, kKeyPresentation);
    std::vector<std::string> presentation;
    for (int i = 1; i <= 30; ++i) presentation.push_back((i < 10 ? "p0" : "p") + std::to_string(i));
    x.course.row(1, "A", presentation, {"a"});
    x.t.run.ex.lessonNumber = 1;
    x.t.run.wordPointer = lessonCell(x.rig.shared, 1, 1) + 2;
    fillLessonLine(x.t);
    EXPECT_EQ(x.rig.row(6), rowWith(21, "p01 p02 p03 p04 p05 p06 p07 p08 p09"));
    clearBoxText(x.t);
    x.t.run.ex.attemptNumber = 2;
    fillLessonLine(x.t);
    EXPECT_EQ(x.rig.row(6), rowWith(21, "p10 p11 p12 p13 p14 p15 p16 p17 p18"));
}

TEST(FillLessonLine, PunctuationLessonEightGivesEntriesEndingInAColonTwoBlanks) {
    TextRig x(kPunctuation, kKeyPresentation);
    for (int r = 1; r <= 7; ++r) x.course.row(r, ".", {}, {"a"});
    x.course.row(8, ":", {"ab:", "cd", "ef:", "gh"}, {"a"});
    x.t.run.ex.lessonNumber = 8;
    x.t.run.wordPointer = lessonCell(x.rig.shared, 8, 1) + 2;
    fillLessonLine(x.t);
    EXPECT_EQ(x.rig.text(6, 21, 18), "ab:  cd ef:  gh a ");
}

TEST(FillLessonLine, RandomPresentationDrawsFromTheThirdPresentationEntryOn) {
    TextRig x(kAlphabet, kKeyPresentation);
    x.course.row(1, "A", {"first", "e2", "e3", "e4", "e5"}, {"a", "s"});
    x.t.run.ex.lessonNumber = 1;
    x.t.run.ex.attemptNumber = 3;
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        clearBoxText(x.t);
        fillLessonLine(x.t);
        for (const auto& w : x.words(6)) seen.insert(w);
    }
    // integer part of (r x (k - b + 3)) + b with r in [0, 1) gives entries k + 3 to
    // b - 1, and b itself only for r = 0: never the first presentation entry.
    EXPECT_EQ(seen, (std::set<std::string>{"e2", "e3", "e4"}));
}

TEST(FillLessonLine, PracticeWalkWrapsWithinTheRange) {
    for (const int size : {6, 2, 1}) {
        TextRig x(kAlphabet, kLessonPractice);
        x.course.row(1, "A", {"intro"}, {"x"});
        std::vector<std::string> words;
        for (int i = 0; i < size; ++i) words.push_back(std::string("w") + char('a' + i));
        x.course.row(2, "B", {"intro"}, words);
        x.course.row(3, "C", {"intro"}, {"y"});
        x.t.run.ex.lessonNumber = 2;
        const int b = lessonCell(x.rig.shared, 2, 2);
        const int c = lessonCell(x.rig.shared, 2, 3);
        x.t.run.wordPointer = b;  // as lesson practice starts
        std::set<std::string> seen;
        for (int i = 0; i < 20; ++i) {
            for (int line = 1; line <= 2; ++line) {
                x.t.run.ex.lineNumber = static_cast<int16_t>(line);
                fillLessonLine(x.t);
                for (const auto& w : x.words(3 * line + 2)) seen.insert(w);
                EXPECT_GT(x.t.run.wordPointer, b);
                EXPECT_LE(x.t.run.wordPointer, c);
            }
            clearBoxText(x.t);
        }
        for (const auto& w : seen) EXPECT_EQ(w.substr(0, 1), "w") << "range of " << size;
    }
}

TEST(FillLessonLine, PracticeSentenceLessonsOfPunctuationTakeTwoBlanks) {
    struct Case {
        int category;
        int lesson;
        const char* line;
    };
    const Case cases[] = {
        {kPunctuation, 3, "ab  ab  ab "},
        {kPunctuation, 5, "ab ab ab ab"},
        {kAlphabet, 3, "ab ab ab ab"},
    };
    for (const Case& c : cases) {
        TextRig x(c.category, kLessonPractice);
        for (int r = 1; r <= 6; ++r) x.course.row(r, ".", {"intro"}, {"ab"});
        x.t.run.ex.lessonNumber = static_cast<int16_t>(c.lesson);
        x.t.run.ex.lineNumber = 2;
        fillLessonLine(x.t);
        EXPECT_EQ(x.rig.text(8, 7, 11), c.line) << c.lesson;
    }
}

TEST(FillLessonLine, PracticeMissesCountOverTheWholeLine) {
    TextRig x(kAlphabet, kLessonPractice);
    std::vector<std::string> words;
    for (int i = 0; i < 20; ++i) words.push_back(i % 2 ? std::string(70, 'z') : "a");
    x.course.row(1, "A", {"intro"}, words);
    x.t.run.ex.lessonNumber = 1;
    for (int i = 0; i < 10; ++i) {
        clearBoxText(x.t);
        fillLessonLine(x.t);
        // Eleven misses in all end the line, even with room for many more short words.
        EXPECT_EQ(x.t.run.drill.misfitCounter, 10);
        EXPECT_LT(x.rig.rt.cursorCol(), 72);
        for (const auto& w : x.words(5)) EXPECT_EQ(w, "a");
    }
}

// ---- clearing -------------------------------------------------------------------

TEST(ClearBoxText, BlanksTheTextRowsOfEachMode) {
    struct Case {
        int mode;
        int category;
        int firstRow;
        int lastRow;
        int width;
    };
    const Case cases[] = {
        {1, kAlphabet, 6, 7, 41},     {1, kSymbols, 6, 7, 41},
        {2, kAlphabet, 5, 9, 69},     {2, kPunctuation, 5, 9, 69}, {2, kSymbols, 5, 9, 41},
        {3, kAlphabet, 3, 10, 69},    {3, kNumberKeys, 3, 10, 69},
        {3, kPunctuation, 3, 10, 75}, {3, kSymbols, 3, 10, 41},
    };
    for (const Case& c : cases) {
        TextRig x(c.category, c.mode);
        for (int r = 1; r <= 25; ++r) x.rig.rt.printAt(r, 1, std::string(80, 'X'));
        x.rig.rt.cursorVisible(true);
        clearBoxText(x.t);
        const int left = x.t.run.box.leftMargin;
        for (int r = 1; r <= 24; ++r) {
            std::string expected(80, 'X');
            if (r >= c.firstRow && r <= c.lastRow)
                expected.replace(static_cast<size_t>(left - 1), static_cast<size_t>(c.width),
                                 std::string(static_cast<size_t>(c.width), ' '));
            EXPECT_EQ(x.rig.row(r), expected) << "mode " << c.mode << " category " << c.category
                                              << " row " << r;
        }
        EXPECT_FALSE(x.rig.rt.screen().cursor().visible);
    }
}

TEST(ClearWorkArea, BlanksRowsThreeToTwentyFour) {
    TextRig x(kAlphabet, kLessonPractice);
    for (int r = 1; r <= 25; ++r) x.rig.rt.printAt(r, 1, std::string(80, 'X'));
    x.rig.rt.cursorVisible(true);
    clearWorkArea(x.t.rt);
    for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(x.rig.row(r), std::string(80, r >= 3 && r <= 24 ? ' ' : 'X')) << r;
    EXPECT_FALSE(x.rig.rt.screen().cursor().visible);
}

// ---- the real course ---------------------------------------------------------------

// Every line the course's own word files give stays inside its box: nothing left of the
// left margin, nothing but blanks from the right limit on, and never an empty line.
TEST(RealCourse, EveryLineStaysInsideItsBox) {
    for (int c = 1; c <= 4; ++c) {
        TextRig x(c, kKeyPresentation);
        x.rig.shared.lessonRowCount = 0;
        x.t.run.category.file = categoryFile(c);
        x.rig.rt.cls();
        loadWordFile(x.t);
        ASSERT_EQ(x.rig.shared.flags[kLoadedCategorySlot], c) << categoryFile(c);
        ExerciseState& ex = x.t.run.ex;
        auto check = [&](int row, const std::string& what) {
            const BoxGeometry& g = x.t.run.box;
            const std::string text = x.rig.row(row);
            EXPECT_EQ(text.substr(0, static_cast<size_t>(g.leftMargin - 1)),
                      std::string(static_cast<size_t>(g.leftMargin - 1), ' ')) << what;
            EXPECT_NE(x.rig.ch(row, g.leftMargin), ' ') << what << ": empty line";
            for (int col = g.rightLimit; col <= 80; ++col)
                EXPECT_EQ(x.rig.ch(row, col), ' ') << what << " column " << col << "\n" << text;
        };
        auto setMode = [&](int mode) {
            ex.boxMode = static_cast<int16_t>(mode);
            x.t.run.box = boxGeometry(mode, c);
            x.rig.rt.cls();
        };
        for (int lesson = 1; lesson <= kLessonsPerCategory[c]; ++lesson) {
            const std::string name = std::string(categoryFile(c)) + " lesson " + std::to_string(lesson);
            ex.lessonNumber = static_cast<int16_t>(lesson);
            setMode(kKeyPresentation);
            x.t.run.wordPointer = lessonCell(x.rig.shared, lesson, 1) + 2;
            for (int attempt = 1; attempt <= 4; ++attempt) {
                ex.attemptNumber = static_cast<int16_t>(attempt);
                clearBoxText(x.t);
                fillLessonLine(x.t);
                check(6, name + " attempt " + std::to_string(attempt));
            }
            setMode(kLessonPractice);
            x.t.run.wordPointer = lessonCell(x.rig.shared, lesson, 2);
            for (int attempt = 1; attempt <= 3; ++attempt) {
                clearBoxText(x.t);
                for (int line = 1; line <= 2; ++line) {
                    ex.lineNumber = static_cast<int16_t>(line);
                    fillLessonLine(x.t);
                    check(3 * line + 2, name + " practice line " + std::to_string(line));
                }
            }
        }
        setMode(kDrills);
        clearFocusSlots(x.t.run.drill);
        x.t.run.wordPointer = drillStartRow(c);
        for (int drill = 1; drill <= 10; ++drill) {
            clearBoxText(x.t);
            for (int line = 1; line <= 3; ++line) {
                ex.lineNumber = static_cast<int16_t>(line);
                fillDrillLine(x.t);
                check(3 * line, std::string(categoryFile(c)) + " drill " + std::to_string(drill));
            }
            selectFocusKeys(x.t);  // every rating 0: the first four drill rows
        }
    }
}

}  // namespace
}  // namespace vk::tutor
