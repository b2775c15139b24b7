// The screen model: writes wrap at column 80, the screen never scrolls, and
// reads or writes outside 25 x 80 are harmless.
#include "common/screen.hpp"

#include <algorithm>
#include <cstdio>

#include "common/cp437.hpp"

namespace vk {
namespace {
const Cell kBlankCell{};
}

Screen::Screen() { markAllDirty(); }

void Screen::clear() {
    const Cell blank{32, static_cast<uint8_t>(16 * bg_ + fg_)};
    for (auto& row : cells_) row.fill(blank);
    cursor_.row = 1;
    cursor_.col = 1;
    markAllDirty();
}

void Screen::locate(int row, int col) {
    cursor_.row = std::clamp(row, 1, kRows);
    cursor_.col = std::clamp(col, 1, kCols);
}

void Screen::locate(int row, int col, bool visible) {
    locate(row, col);
    cursor_.visible = visible;
}

void Screen::setCursorVisible(bool visible) { cursor_.visible = visible; }

void Screen::setCursorShape(int startLine, int /*stopLine*/) { cursor_.block = startLine < 6; }

void Screen::color(int fg, int bg) {
    fg_ = fg & 15;
    bg_ = ((bg % 8) + 8) % 8;
}

void Screen::putCode(uint8_t code) {
    Cell& c = cells_[cursor_.row - 1][cursor_.col - 1];
    c.ch = code;
    c.attr = static_cast<uint8_t>(16 * bg_ + fg_);
    dirty_[cursor_.row - 1] = true;
    advance();
}

void Screen::advance() {
    if (cursor_.col < kCols) {
        ++cursor_.col;
        return;
    }
    cursor_.col = 1;
    if (cursor_.row < kRows) ++cursor_.row;
}

void Screen::newLine() {
    cursor_.col = 1;
    if (cursor_.row < kRows) ++cursor_.row;
}

void Screen::printCodes(std::string_view codes) {
    for (const char c : codes) putCode(static_cast<uint8_t>(c));
}

void Screen::print(std::string_view utf8) { printCodes(utf8ToCp437(utf8)); }

void Screen::printLine(std::string_view utf8) {
    print(utf8);
    newLine();
}

const Cell& Screen::cell(int row, int col) const {
    if (row < 1 || row > kRows || col < 1 || col > kCols) return kBlankCell;
    return cells_[row - 1][col - 1];
}

uint8_t Screen::charAt(int row, int col) const { return cell(row, col).ch; }
uint8_t Screen::colorAt(int row, int col) const { return cell(row, col).attr; }

std::string Screen::rowText(int row) const {
    std::string codes;
    for (int c = 1; c <= kCols; ++c) codes += static_cast<char>(charAt(row, c));
    return cp437ToUtf8(codes);
}

std::string Screen::rowAttrs(int row) const {
    std::string out;
    char buf[4];
    for (int c = 1; c <= kCols; ++c) {
        std::snprintf(buf, sizeof buf, "%02x", colorAt(row, c));
        if (c > 1) out += ' ';
        out += buf;
    }
    return out;
}

bool Screen::rowDirty(int row) const { return row >= 1 && row <= kRows && dirty_[row - 1]; }
bool Screen::anyDirty() const { return std::ranges::any_of(dirty_, [](bool d) { return d; }); }
void Screen::markShown() { dirty_.fill(false); }
void Screen::markAllDirty() { dirty_.fill(true); }

}  // namespace vk
