#include "common/screen_text.hpp"

namespace vk {

void drawTexts(Runtime& rt, std::span<const ScreenText> texts) {
    for (const ScreenText& t : texts) rt.printAt(t.row, t.col, t.text);
}

void drawTexts(Runtime& rt, std::span<const ScreenText> texts, int fg, int bg) {
    rt.color(fg, bg);
    drawTexts(rt, texts);
    rt.color(15, 0);
}

}  // namespace vk
