// Reports 1 and 2: the status report over the four categories and the progress
// graph of every key. Both only read the shared state block.
#include <array>
#include <string>

#include "common/number_format.hpp"
#include "common/screen_routines.hpp"
#include "reports/report_frame.hpp"
#include "reports/reports_screens.hpp"

namespace vk::reports {

namespace {

constexpr std::array<ScreenText, 9> kStatusTexts{{
    {7, 4, "Status Report...           Alphabet   Punctuation    Numbers   Symbols"},
    {9, 4, "Best speed with no errors"},
    {10, 4, "Total number of lessons       23          11          10          17"},
    {11, 4, "Total lessons completed"},
    {12, 4, "Total Prescription Drills"},
    {14, 4, "Keys learned (fast) "},
    {15, 4, "Keys learned (medium)"},
    {16, 4, "Keys learned (slow) "},
    {17, 4, "Keys not learned  "},
}};

int categoryColumn(int c) { return 12 * c + 21; }

void beginReport(Reports& r, int number, const char* title) {
    Runtime& rt = r.rt;
    r.run.reportNumber = number;
    r.run.helpShown = 0;
    rt.cls();
    rt.color(15, 0);
    drawHeader(rt, r.s, title);
    drawReportFrame(rt);
}

std::string countText(int n) { return n == 0 ? std::string(" --") : formatUsing("###    ", n); }

void writeCategoryColumn(Runtime& rt, const SharedState& s, int c) {
    const int col = categoryColumn(c);
    const auto best = bestSpeedWithNoErrors(s, c);
    rt.printAt(9, col, best ? formatUsing("### wpm", *best) : std::string(" --    "));
    const int pointer = lessonPointer(s, c);
    rt.printAt(11, col, pointer < 2 ? std::string(" --") : formatUsing("###    ", pointer - 1));
    rt.printAt(12, col, countText(drillCount(s, c)));
    std::array<int, 5> counts{};
    for (int k = 1; k <= kKeysPerCategory[c]; ++k)
        ++counts[static_cast<size_t>(learningClass(s.progress[kKeyBase[c] + k]))];
    for (int cls = 0; cls < 4; ++cls) {
        const int n = counts[static_cast<size_t>(cls)];
        rt.printAt(14 + cls, col + 1, n == 0 ? std::string("--") : formatUsing("##", n));
    }
}

}  // namespace

void drawStatusReport(Reports& r) {
    Runtime& rt = r.rt;
    beginReport(r, 1, "Reports Menu:  1. Status Report");
    drawTexts(rt, kStatusTexts);
    drawReportRule(rt, 8);
    drawReportRule(rt, 13);
    for (int c = 1; c <= 4; ++c) writeCategoryColumn(rt, r.s, c);
}

void drawProgressGraph(Reports& r) {
    Runtime& rt = r.rt;
    beginReport(r, 2, "Reports Menu:  2. Progress Graph");
    rt.printAt(17, 4, "abcdefghijklmnopqrstuvwxyz   LR.,;'\":/?!   0123456789   $#%&(-=+*<^@[{_\\|");
    rt.color(2, 0);
    rt.printAt(18, 1, "╚══Alphabet═════════════════════Punctuation═══Numbers══════Symbols════════════╝");
    rt.color(12, 0);
    for (int k = 1; k <= 73; ++k)
        for (int h = 1; h <= 10 && h <= r.s.progress[k]; ++h) rt.printAt(17 - h, k + 3, "░");
    rt.color(15, 0);
}

}  // namespace vk::reports
