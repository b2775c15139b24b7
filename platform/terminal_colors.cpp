// Attribute bytes to terminal colour pairs. Terminals with 16 colours get the real
// bright colours (VTE shows bold as bright only when its profile says so); 8-colour
// terminals get bold for bright. Pair 0 is never used: it stands for the user's own
// colours, which may be dark on light, and the screens want an explicit black.
#include "platform/terminal_colors.hpp"

namespace vk {

short ansiOfCga(int cga) {
    static constexpr short kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[cga & 7];
}

ColorTable::ColorTable(int colors, int pairs) {
    if (colors >= 16 && pairs >= 129) {
        mode_ = Mode::Sixteen;
        planSixteen();
    } else if (colors >= 8 && pairs >= 64) {
        mode_ = Mode::Eight;
        planEight();
    } else {
        mode_ = Mode::Mono;
        planMono();
    }
}

void ColorTable::planSixteen() {
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 16; ++fg) {
            const auto pair = static_cast<short>(1 + bg * 16 + fg);
            const auto ansiFg = static_cast<short>(ansiOfCga(fg) + (fg & 8));
            pairs_.push_back({pair, ansiFg, ansiOfCga(bg)});
        }
    for (int attr = 0; attr < 256; ++attr) {
        const int fg = attr & 15;
        const int bg = (attr >> 4) & 7;
        looks_[attr] = {static_cast<short>(1 + bg * 16 + fg), false, false, false};
    }
}

// 8 x 8 combinations but only 63 usable pairs: the 56 with foreground and background
// apart, then bright-on-same for backgrounds 0-6. A cell whose colours are equal shows
// only its background, so it is drawn as a blank; bright white on light grey, the one
// combination left without a pair, is drawn that way too.
void ColorTable::planEight() {
    auto pairOf = [](int f, int b) { return static_cast<short>(1 + b * 7 + (f < b ? f : f - 1)); };
    for (int b = 0; b < 8; ++b)
        for (int f = 0; f < 8; ++f)
            if (f != b) pairs_.push_back({pairOf(f, b), ansiOfCga(f), ansiOfCga(b)});
    for (int b = 0; b < 7; ++b) pairs_.push_back({static_cast<short>(57 + b), ansiOfCga(b), ansiOfCga(b)});
    for (int attr = 0; attr < 256; ++attr) {
        const int fg = attr & 15;
        const int f = fg & 7;
        const int b = (attr >> 4) & 7;
        const bool bright = fg >= 8;
        CellLook& look = looks_[attr];
        look.bold = bright;
        if (f != b) {
            look.pair = pairOf(f, b);
        } else if (bright && b < 7) {
            look.pair = static_cast<short>(57 + b);
        } else {
            look.pair = pairOf(b == 0 ? 7 : 0, b);
            look.bold = false;
            look.blank = true;
        }
    }
}

void ColorTable::planMono() {
    for (int attr = 0; attr < 256; ++attr) {
        const int fg = attr & 15;
        const int bg = (attr >> 4) & 7;
        CellLook& look = looks_[attr];
        look.bold = fg >= 8;
        look.reverse = bg != 0;
        look.blank = fg == bg;
    }
}

}  // namespace vk
