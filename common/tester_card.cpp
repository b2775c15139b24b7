#include "common/tester_card.hpp"

#include "common/screen_routines.hpp"
#include "common/screen_text.hpp"

namespace vk {

namespace {

constexpr ScreenText kHelp[] = {
    {20, 4, "     This summary of your test results shows your best performance in     "},
    {21, 4, "addition to your total scores.  In computing your best speed and accuracy,"},
    {22, 4, "the AI Module examines your entire test and selects those sections where  "},
    {23, 4, "your accuracy is highest.  These sections are then averaged to show your "},
    {24, 4, "best speed.  You can zero all your test scores by pressing the letter Z."},
};

constexpr ScreenText kHeadings[] = {
    {7, 3, "Typing Tester                        Best      Test  Words        Average   "},
    {8, 3, "Report Card                       Performance  Words Typed Errors Speed Accy"},
};

}  // namespace

void drawTesterCardFrame(Runtime& rt) {
    drawDoubleFrame(rt, 6, 18, 1, 78);
    rt.color(2, 0);
    rt.printAt(9, 1, "╟" + repeated("─", 33) + "┬" + repeated("─", 13) + "┬" + repeated("─", 30) + "╢");
    for (int row = 10; row <= 17; ++row) {
        rt.printAt(row, 35, "│");
        rt.printAt(row, 49, "│");
    }
    rt.printAt(18, 35, "╧");
    rt.printAt(18, 49, "╧");
    rt.color(15, 0);
}

void drawTesterCardHeadings(Runtime& rt, const TitleList& titles) {
    rt.color(15, 0);
    drawTexts(rt, kHeadings);
    for (int test = 1; test <= 8; ++test) {
        rt.locate(9 + test, 3);
        rt.printCodes(titles.slots[static_cast<size_t>(test)]);
    }
}

void drawTesterCardHelp(Runtime& rt) {
    drawTexts(rt, kHelp, 2, 0);
}

}  // namespace vk
