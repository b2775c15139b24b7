// The Typing Tester report card as TEST and CHARTS both draw it: the frame with its
// rule and columns, the headings with the test titles, and the card's help. Each
// program writes the figures of the rows by its own rules.
#pragma once
#include "common/runtime.hpp"
#include "common/title_list.hpp"

namespace vk {

// Green double-line frame over rows 6 to 18 of all 80 columns, the rule on row 9 with
// its two column lines down to the bottom; afterwards colour 15 on 0.
void drawTesterCardFrame(Runtime& rt);
// The two heading rows and the titles of tests 1 to 8 on rows 10 to 17, colour 15 on 0.
void drawTesterCardHeadings(Runtime& rt, const TitleList& titles);
// The card's five help lines in green, rows 20 to 24 from column 4; afterwards 15 on 0.
void drawTesterCardHelp(Runtime& rt);

}  // namespace vk
