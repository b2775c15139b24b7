// The control strings of an xterm, as its terminal description has them, for tests and
// benchmarks that look at the bytes the renderer sends.
#pragma once
#include <string>

#include "platform/terminal_renderer.hpp"

namespace vk::test {

inline TerminalCaps xtermCaps(int colors = 256) {
    TerminalCaps caps;
    caps.moveTo = [](int row, int col) { return "\033[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H"; };
    caps.foreground = [](int c) { return c < 8 ? "\033[3" + std::to_string(c) + "m" : "\033[9" + std::to_string(c - 8) + "m"; };
    caps.background = [](int c) { return "\033[4" + std::to_string(c) + "m"; };
    caps.cursorLeft = "\b";
    caps.reset = "\033(B\033[m";
    caps.bold = "\033[1m";
    caps.reverse = "\033[7m";
    caps.hideCursor = "\033[?25l";
    caps.showCursor = "\033[?12l\033[?25h";
    caps.blockCursor = "\033[2 q";
    caps.underlineCursor = "\033[4 q";
    caps.colors = colors;
    return caps;
}

}  // namespace vk::test
