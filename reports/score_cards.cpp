// Reports 7 to 9: the Keys-GO! score card and the Typing Tester report card, which
// is the one place where CHARTS changes the shared state block (zeroing).
#include <array>
#include <string>

#include "common/number_format.hpp"
#include "common/screen_routines.hpp"
#include "reports/reports_screens.hpp"

namespace vk::reports {

namespace {

constexpr std::array<ScreenText, 8> kGameCardTexts{{
    {7, 5, "Keys-GO!"},
    {8, 5, "Score Card                     Record High Scores    Last Game Played"},
    {11, 5, "Words using the alphabet keys"},
    {12, 5, "Sentences and punctuation"},
    {13, 5, "Keyboard numbers"},
    {14, 5, "Math and programming symbols"},
    {15, 38, "   ======="},
    {15, 58, "   ======="},
}};

std::string score(long n) { return n > 0 ? formatUsing("########", n) : std::string("   -----"); }

void drawTesterFrame(Runtime& rt) {
    drawDoubleFrame(rt, 6, 18, 1, 78);
    rt.color(2, 0);
    // TEST's card leaves column 79 alone; this one blanks it beside each side row.
    for (int row = 7; row <= 17; ++row) rt.printAt(row, 79, " ");
    rt.printAt(9, 1, "╟" + repeated("─", 33) + "┬" + repeated("─", 13) + "┬" + repeated("─", 30) + "╢");
    for (int row = 10; row <= 17; ++row) {
        rt.printAt(row, 35, "│");
        rt.printAt(row, 49, "│");
    }
    rt.printAt(18, 35, "╧");
    rt.printAt(18, 49, "╧");
    rt.color(15, 0);
}

// A count that is 0 shows a dash for a test never taken and a 0 for one that was.
std::string countText(int n, bool taken, const char* pattern, const char* dash, const char* zero) {
    if (n > 0) return formatUsing(pattern, n);
    return taken ? zero : dash;
}

// Unlike TEST's own card, the best performance needs no minimum of words typed and
// the average speed does not look at the accuracy.
void writeTesterRow(Runtime& rt, int test, const std::array<double, 8>& fields) {
    const int row = 9 + test;
    std::array<int, 8> f{};
    for (size_t i = 1; i < f.size(); ++i) f[i] = static_cast<int>(roundHalfAway(fields[i]));
    const bool taken = f[kTestWords] != 0;
    if (f[kBestAccuracy] > 0 && f[kBestSpeed] > 0) {
        rt.printAt(row, 36, formatUsing("### wpm ", f[kBestSpeed]) + formatUsing("###%", f[kBestAccuracy]));
    } else {
        rt.printAt(row, 36, "   -     -  ");
    }
    rt.printAt(row, 50, f[kTestWords] > 0 ? formatUsing("####", f[kTestWords]) : std::string("   -"));
    rt.printAt(row, 55, countText(f[kWordsTyped], taken, "####", "   -", "   0"));
    rt.printAt(row, 61, countText(f[kTestErrors], taken, "####", "   -", "   0"));
    rt.printAt(row, 67, countText(f[kAverageSpeed], taken, "### wpm", "   -   ", "   0   "));
    rt.printAt(row, 75, countText(f[kTestAccuracy], taken, "###%", "  - ", "  0 "));
}

}  // namespace

void drawGameCard(Reports& r) {
    Runtime& rt = r.rt;
    r.run.reportNumber = 7;
    r.run.helpShown = 0;
    rt.cls();
    rt.color(15, 0);
    drawHeader(rt, r.s, "Reports Menu:  7. Keys-GO!");
    drawDoubleFrame(rt, 6, 18, 1, 77);
    drawTexts(rt, kGameCardTexts);
    drawRule(rt, 9);
    // A negative score shows as dashes but still counts in the totals.
    long recordTotal = 0;
    long lastTotal = 0;
    for (int c = 1; c <= 4; ++c) {
        const int record = r.s.flags[kGameRecordBase + c];
        const int last = r.s.flags[kLastGameBase + c];
        rt.printAt(10 + c, 40, score(record));
        rt.printAt(10 + c, 60, score(last));
        recordTotal += record;
        lastTotal += last;
    }
    rt.printAt(16, 30, "  totals");
    rt.printAt(16, 40, score(recordTotal));
    rt.printAt(16, 60, score(lastTotal));
}

void drawTesterCard(Reports& r, int titleKey) {
    Runtime& rt = r.rt;
    rt.color(15, 0);
    r.run.reportNumber = 8;
    r.run.helpShown = 0;
    rt.printAt(3, 1, std::string(43, ' '));
    rt.printAt(4, 1, std::string(43, ' '));
    if (titleKey == '8' || titleKey == '9') {
        drawHeader(rt, r.s, titleKey == '8' ? "Reports Menu:  8. Typing Tester" : "Reports Menu:  9. Typing Tester");
    } else {
        rt.cursorVisible(false);
        drawNameAndDate(rt, r.s);
    }
    drawTesterFrame(rt);
    rt.printAt(7, 3, "Typing Tester                        Best      Test  Words        Average   ");
    rt.printAt(8, 3, "Report Card                       Performance  Words Typed Errors Speed Accy");
    for (int test = 1; test <= 8; ++test) {
        rt.locate(9 + test, 3);
        rt.printCodes(r.run.titles.slots[static_cast<size_t>(test)]);
        writeTesterRow(rt, test, r.run.scores[static_cast<size_t>(test)]);
    }
}

void showZeroingNote(Reports& r) {
    Runtime& rt = r.rt;
    r.run.reportNumber = 9;
    r.run.helpShown = 0;
    rt.color(15, 0);
    rt.printAt(3, 1, "Note:  To reset these test results to zero,");
    rt.printAt(4, 1, "       type the letter Z now.");
}

void zeroTesterResults(Reports& r) {
    r.run.scores = {};
    storeTesterScores(r.s, r.run.scores);
    drawTesterCard(r, 0);
}

}  // namespace vk::reports
