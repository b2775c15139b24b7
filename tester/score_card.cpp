// The score card: the eight rows of the tester score table, with the best
// performance shown only where nearly the whole test was typed.
#include <array>
#include <string>

#include "common/number_format.hpp"
#include "common/progress_log.hpp"
#include "common/screen_routines.hpp"
#include "common/tester_card.hpp"
#include "tester/results.hpp"
#include "tester/screens.hpp"

namespace vk::tester {

namespace {

// The card's two prompts differ by one transposed pair of letters, as the system has them.
constexpr const char* kFirstPrompt = "Press SPACEBAR to continue, Z to zero test results, or F1 for HELP.";
constexpr const char* kSecondPrompt = "Press SPACEBAR to continue, Z to zero test resluts, or F1 for HELP.";

void computeTest(Tester& t, int test) {
    TesterRun& run = t.run;
    const int q = run.lineCount[static_cast<size_t>(test)];
    const ScoreRow row = computeResults(run.lines, q, run.startTime, run.screenEndTime);
    storeResults(run.scores, test, row);
    logTestResult(t.rt, t.s, test, row.averageSpeed, row.accuracy);
}

long whole(double x) { return roundHalfAway(x); }

// A count that is 0: a dash for a test never taken, else a 0.
const char* zeroOrDash(double testWords, const char* dash, const char* zero) { return testWords == 0 ? dash : zero; }

}  // namespace

std::string bestPerformanceText(const std::array<double, 8>& r) {
    // Words typed above 90 % of the test words, compared in whole numbers.
    const bool mostTyped = r[kWordsTyped] * 10 > r[kTestWords] * 9;
    if (r[kBestAccuracy] > 0 && r[kBestSpeed] > 0 && mostTyped)
        return formatUsing("### wpm ", whole(r[kBestSpeed])) + formatUsing("###%", whole(r[kBestAccuracy]));
    return "   -     -  ";
}

// Each figure right-aligned in its field; a dash for a test never taken, a 0 else.
void writeCardRow(Runtime& rt, int row, const std::array<double, 8>& r) {
    const double words = r[kTestWords];
    rt.printAt(row, 36, bestPerformanceText(r));
    rt.printAt(row, 50, words > 0 ? formatUsing("####", whole(words)) : "   -");
    rt.printAt(row, 56, r[kWordsTyped] > 0 ? formatUsing("####", whole(r[kWordsTyped])) : zeroOrDash(words, "   -", "   0"));
    rt.printAt(row, 62, r[kTestErrors] > 0 ? formatUsing("####", whole(r[kTestErrors])) : zeroOrDash(words, "   -", "   0"));
    const bool speedShown = r[kAverageSpeed] > 0 && r[kTestAccuracy] > 0;
    rt.printAt(row, 67, speedShown ? formatUsing("### wpm", whole(r[kAverageSpeed])) : zeroOrDash(words, "    -  ", "    0  "));
    rt.printAt(row, 75, r[kTestAccuracy] > 0 ? formatUsing("###%", whole(r[kTestAccuracy])) : zeroOrDash(words, "  - ", "  0 "));
}

namespace {

void firstPrompt(Runtime& rt) {
    rt.locate(24, 5, true);
    rt.print(kFirstPrompt);
}
void secondPrompt(Runtime& rt) {
    rt.locate(24, 5, true);
    rt.print(kSecondPrompt);
}

// Steps 4 to 6 of the card: the texts and figures inside the frame, and the prompt.
void drawCardBody(Tester& t) {
    Runtime& rt = t.rt;
    drawTesterCardHeadings(rt, t.run.titles);
    for (int test = 1; test <= kTestCount; ++test) writeCardRow(rt, 9 + test, t.run.scores[static_cast<size_t>(test)]);
    firstPrompt(rt);
    flushKeys(rt);
}

void blankHelpRows(Runtime& rt) {
    const std::string blanks(80, ' ');
    for (int row = 19; row <= 25; ++row) rt.printAt(row, 1, blanks);
}

void zeroScores(Tester& t) {
    t.run.scores = TesterScoreTable{};
    storeTesterScores(t.s, t.run.scores);
}

}  // namespace

TesterScreen scoreCard(Tester& t) {
    Runtime& rt = t.rt;
    TesterRun& run = t.run;
    rt.cls();
    rt.color(15, 0);
    drawHeader(rt, t.s, "Typing Tester Score Card");
    if (run.cardTest >= 1 && run.cardTest <= kTestCount) computeTest(t, run.cardTest);
    drawTesterCardFrame(rt);
    drawCardBody(t);
    run.cardHelpShown = false;
    for (;;) {
        const int key = rt.waitKey();
        if (key == kKeyF1) {
            run.cardHelpShown = !run.cardHelpShown;
            blankHelpRows(rt);
            if (run.cardHelpShown) drawTesterCardHelp(rt);
            else firstPrompt(rt);
        } else if (key == kKeyEsc || key == ' ') {
            if (!run.cardHelpShown) return TesterScreen::Menu;
            run.cardHelpShown = false;
            blankHelpRows(rt);
            secondPrompt(rt);
        } else if (key == 'Z' || key == 'z') {
            run.cardHelpShown = false;
            zeroScores(t);
            blankHelpRows(rt);
            drawCardBody(t);
        } else if (key >= '1' && key <= '8') {
            rt.cls();
            return menuChoice(t, key);
        } else {
            beepAndPause(rt, t.s, 0.4);
            if (!run.cardHelpShown) {
                rt.printAt(24, 5, std::string(68, ' '));
                secondPrompt(rt);
            }
            flushKeys(rt);
        }
    }
}

}  // namespace vk::tester
