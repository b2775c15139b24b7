// The figures that the progress reports of TUTOR (below its trainer menus) and of
// CHARTS (on screens of their own) write alike, each program at its own rows.
#pragma once
#include <string>
#include <string_view>

#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

// Best and current results of a category's lessons or drills.
struct ResultFigures {
    int best = 0;
    int bestAccuracy = 0;
    int speed = 0;
    int accuracy = 0;
};
ResultFigures lessonFigures(const SharedState& s, int c);
ResultFigures drillFigures(const SharedState& s, int c);

// A result row of a category report: the best performance at column 37 (dashes while
// its accuracy is not above 0), the current speed at 52 and accuracy at 60 (dashes
// while not above 0), and the completed count as the caller words it at 68.
void drawResultRow(Runtime& rt, int row, const ResultFigures& f, std::string_view completed);

// The status report's column of category c: 12 x c + 21; its key counts stand one
// column further right.
inline int statusColumn(int c) { return 12 * c + 21; }
// The best speed with no errors by "### wpm", or " --    " when there is none.
std::string bestSpeedText(const SharedState& s, int c);
// A key count by "##", or "--" for none.
std::string keyCountText(int n);

}  // namespace vk
