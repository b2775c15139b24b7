// How the 16 foreground x 8 background colours of the screen model become
// terminal colour pairs. The one table between attribute bytes and terminal
// colours; no terminal library here, so it can be checked on its own.
#pragma once
#include <cstdint>
#include <vector>

namespace vk {

// A colour pair to create: terminal colour numbers.
struct PairColors {
    short pair = 0;
    short fg = 0;
    short bg = 0;
};

// How to draw a cell of one attribute byte.
struct CellLook {
    short pair = 0;      // 0: no colour (monochrome terminal)
    bool bold = false;   // bright foreground on an 8-colour terminal
    bool reverse = false;  // monochrome stand-in for a light background
    bool blank = false;  // foreground equals background: draw a blank
};

class ColorTable {
public:
    // `colors` and `pairs` as the terminal reports them (0 when it has none).
    ColorTable(int colors, int pairs);

    const std::vector<PairColors>& pairs() const { return pairs_; }
    CellLook look(uint8_t attr) const { return looks_[attr]; }
    bool sixteen() const { return mode_ == Mode::Sixteen; }

private:
    enum class Mode { Mono, Eight, Sixteen };
    Mode mode_;
    std::vector<PairColors> pairs_;
    CellLook looks_[256];
    void planSixteen();
    void planEight();
    void planMono();
};

// ANSI number of a CGA colour 0-7 (the two orders swap blue and red).
short ansiOfCga(int cga);

}  // namespace vk
