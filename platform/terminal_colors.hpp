// How the 16 foreground x 8 background colours of the screen model look on a
// terminal. The one table between attribute bytes and terminal colours; no
// terminal library here, so it can be checked on its own.
#pragma once
#include <cstdint>

namespace vk {

// How to draw a cell of one attribute byte.
struct CellLook {
    short fg = -1;         // terminal colour number; -1 on a terminal without colours
    short bg = -1;
    bool bold = false;     // bright foreground on an 8-colour terminal
    bool reverse = false;  // stand-in for a light background without colours
    bool blank = false;    // foreground and background alike: the character cannot be seen
    bool operator==(const CellLook&) const = default;
};

class ColorTable {
public:
    // `colors` as the terminal reports them (0 when it has none).
    explicit ColorTable(int colors);

    CellLook look(uint8_t attr) const { return looks_[attr]; }

private:
    CellLook looks_[256];
};

// The colours to draw with: none when the user set NO_COLOR to anything but "" (the
// informal standard of that name); reverse video and bold still carry what colours
// would have shown.
int colorsToUse(int terminalColors, const char* noColor);

// ANSI number of a CGA colour 0-7 (the two orders swap blue and red).
short ansiOfCga(int cga);

}  // namespace vk
