// Attribute bytes to terminal colours. Terminals with 16 colours get the real bright
// colours (VTE shows bold as bright only when its profile says so); 8-colour
// terminals get bold for bright. The background is always set, black included: the
// user's own default may be light.
#include "platform/terminal_colors.hpp"

namespace vk {

short ansiOfCga(int cga) {
    static constexpr short kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[cga & 7];
}

int colorsToUse(int terminalColors, const char* noColor) {
    return noColor != nullptr && *noColor != '\0' ? 0 : terminalColors;
}

ColorTable::ColorTable(int colors) {
    for (int attr = 0; attr < 256; ++attr) {
        const int fg = attr & 15;
        const int bg = (attr >> 4) & 7;
        const bool bright = fg >= 8;
        CellLook& look = looks_[attr];
        if (colors >= 16) {
            look.fg = static_cast<short>(ansiOfCga(fg) + (bright ? 8 : 0));
            look.bg = ansiOfCga(bg);
        } else if (colors >= 8) {
            look.fg = ansiOfCga(fg);
            look.bg = ansiOfCga(bg);
            look.bold = bright;
        } else {
            // Light grey or white text on black, or reverse video for anything on colour.
            look.bold = bright;
            look.reverse = bg != 0;
            look.blank = fg == bg;
        }
    }
}

}  // namespace vk
