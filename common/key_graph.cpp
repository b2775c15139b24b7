// The key-bar graph shared by TUTOR's overview and CHARTS' progress graph.
#include "common/key_graph.hpp"

namespace vk {

void drawKeyLabelLine(Runtime& rt, int row) {
    rt.printAt(row, 4, "abcdefghijklmnopqrstuvwxyz   LR.,;'\":/?!   0123456789   $#%&(-=+*<^@[{_\\|");
}

bool drawKeyBarGraph(Runtime& rt, const SharedState& s, int bottomRow) {
    drawKeyLabelLine(rt, bottomRow - 1);
    rt.color(2, 0);
    rt.printAt(bottomRow, 1,
               "╚══Alphabet═════════════════════Punctuation═══Numbers══════Symbols════════════╝");
    rt.color(12, 0);
    bool levelFound = false;
    for (int i = 1; i <= 73; ++i) {
        const int level = s.progress[i];
        if (level == 0) continue;
        levelFound = true;
        for (int h = 1; h <= 10 && h <= level; ++h) rt.printAt(bottomRow - 1 - h, i + 3, "░");
    }
    rt.color(15, 0);
    return levelFound;
}

}  // namespace vk
