// The one form of a screen's fixed texts: a table of texts at their rows and columns,
// drawn by one routine, so that each screen can be held against its texts line by line.
#pragma once
#include <span>
#include <string_view>

#include "common/runtime.hpp"

namespace vk {

struct ScreenText {
    int row = 0;
    int col = 0;
    std::string_view text;
};

// Writes every text at its place in the current colour.
void drawTexts(Runtime& rt, std::span<const ScreenText> texts);
// The same in colour fg on bg; afterwards colour 15 on 0.
void drawTexts(Runtime& rt, std::span<const ScreenText> texts, int fg, int bg);

}  // namespace vk
