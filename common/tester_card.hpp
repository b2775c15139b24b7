// The Typing Tester report card: TEST shows it as its score card, CHARTS as reports
// 8 and 9. Both draw the same frame, headers, titles and eight rows of values; the
// kind says where CHARTS' card differs.
#pragma once
#include "common/runtime.hpp"
#include "common/tester_scores.hpp"
#include "common/title_list.hpp"

namespace vk {

enum class TesterCardKind {
    Tester,   // TEST's own score card
    Reports,  // CHARTS' report card
};

// The green double-line frame over all 80 columns (rows 6 to 18), the rule on row 9
// and the two column lines; afterwards colour 15 on 0.
void drawTesterCardFrame(Runtime& rt, TesterCardKind kind);

// Headers on rows 7 and 8, the titles of tests 1 to 8 and their values on rows 10 to 17.
void drawTesterCardValues(Runtime& rt, const TitleList& titles, const TesterScoreTable& table,
                          TesterCardKind kind);

// TEST's frame, headings and help, drawn as parts; its figures follow its own rules.
inline void drawTesterCardFrame(Runtime& rt) { drawTesterCardFrame(rt, TesterCardKind::Tester); }
// The two heading rows and the titles of tests 1 to 8 on rows 10 to 17, colour 15 on 0.
void drawTesterCardHeadings(Runtime& rt, const TitleList& titles);
// The card's five help lines in green, rows 20 to 24 from column 4; afterwards 15 on 0.
void drawTesterCardHelp(Runtime& rt);

}  // namespace vk
