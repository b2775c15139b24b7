// The report card body of TEST and CHARTS: one row of values drawn by both kinds,
// where they agree and where CHARTS' card differs.
#include <gtest/gtest.h>

#include "common/tester_card.hpp"
#include "tests/screen_asserts.hpp"

namespace vk {
namespace {

using test::Rig;

// Best performance, test words, words typed, errors, average speed, accuracy.
using Texts = std::array<const char*, 6>;

struct Case {
    const char* what;
    std::array<double, 8> fields;  // 1 test words, 2 errors, 3 accuracy, 4 speed, 5 best speed, 6 best acc, 7 typed
    Texts tester;
    Texts reports;
};

void expectRow(const Rig& rig, TesterCardKind kind, const Texts& t) {
    const bool reports = kind == TesterCardKind::Reports;
    EXPECT_AT(rig, 10, 36, t[0]);
    EXPECT_AT(rig, 10, 50, t[1]);
    EXPECT_AT(rig, 10, reports ? 55 : 56, t[2]);
    EXPECT_AT(rig, 10, reports ? 61 : 62, t[3]);
    EXPECT_AT(rig, 10, 67, t[4]);
    EXPECT_AT(rig, 10, 75, t[5]);
}

TEST(TesterCard, OneRowOnBothCards) {
    const Case cases[] = {
        {"never taken", {0, 0, 0, 0, 0, 0, 0, 0},
         {"   -     -  ", "   -", "   -", "   -", "    -  ", "  - "},
         {"   -     -  ", "   -", "   -", "   -", "   -   ", "  - "}},
        {"typed whole", {0, 70, 3, 98, 41, 45, 100, 71},
         {" 45 wpm 100%", "  70", "  71", "   3", " 41 wpm", " 98%"},
         {" 45 wpm 100%", "  70", "  71", "   3", " 41 wpm", " 98%"}},
        {"left after two of seven lines", {0, 14, 1, 20, 0, 38, 100, 3},
         {"   -     -  ", "  14", "   3", "   1", "    0  ", " 20%"},
         {" 38 wpm 100%", "  14", "   3", "   1", "   0   ", " 20%"}},
        {"accuracy below 0", {0, 14, 30, -5, 25, 0, 0, 10},
         {"   -     -  ", "  14", "  10", "  30", "    0  ", "  0 "},
         {"   -     -  ", "  14", "  10", "  30", " 25 wpm", "  0 "}},
        {"90 % of the words typed is not above 90 %", {0, 20, 0, 100, 30, 30, 100, 18},
         {"   -     -  ", "  20", "  18", "   0", " 30 wpm", "100%"},
         {" 30 wpm 100%", "  20", "  18", "   0", " 30 wpm", "100%"}},
    };
    TitleList titles;
    titles.slots[1] = "The Lighthouse";
    for (const Case& c : cases) {
        for (const TesterCardKind kind : {TesterCardKind::Tester, TesterCardKind::Reports}) {
            SCOPED_TRACE(std::string(c.what) + (kind == TesterCardKind::Reports ? " (CHARTS)" : " (TEST)"));
            Rig rig;
            TesterScoreTable table{};
            table[1] = c.fields;
            drawTesterCardFrame(rig.rt, kind);
            drawTesterCardValues(rig.rt, titles, table, kind);
            expectRow(rig, kind, kind == TesterCardKind::Reports ? c.reports : c.tester);
            EXPECT_AT(rig, 10, 3, "The Lighthouse");
            EXPECT_AT(rig, 10, 35, "│");
            EXPECT_AT(rig, 10, 49, "│");
        }
    }
}

// TEST's frame has its right side in column 80 alone; CHARTS blanks column 79 beside it.
TEST(TesterCard, Frames) {
    for (const TesterCardKind kind : {TesterCardKind::Tester, TesterCardKind::Reports}) {
        Rig rig;
        rig.rt.printAt(12, 79, "x");
        drawTesterCardFrame(rig.rt, kind);
        EXPECT_EQ(rig.text(12, 79, 2), kind == TesterCardKind::Reports ? " ║" : "x║");
        EXPECT_AT(rig, 9, 1, "╟─────────────────────────────────┬─────────────┬──────────────────────────────╢");
        EXPECT_AT(rig, 18, 34, "═╧═");
        EXPECT_AT(rig, 18, 48, "═╧═");
        EXPECT_AT(rig, 6, 80, "╗");
        EXPECT_EQ(rig.attr(9, 35), 0x02);
    }
}

}  // namespace
}  // namespace vk
