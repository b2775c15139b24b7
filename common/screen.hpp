// The 25 x 80 text screen model: CP437 cells with attribute bytes and a cursor.
// It is the source of truth that programs read back; backends only show it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
    uint8_t ch = 32;
    uint8_t attr = 7;  // 16 x background + foreground
    bool operator==(const Cell&) const = default;
};

struct CursorState {
    int row = 1;
    int col = 1;
    bool visible = false;
    bool block = true;  // block (scan lines from 0) or underline
    bool operator==(const CursorState&) const = default;
};

class Screen {
public:
    Screen();

    // Fills every cell with a blank in the current colours; cursor to (1, 1).
    void clear();
    // Moves the cursor; rows and columns outside the screen are clamped.
    void locate(int row, int col);
    void locate(int row, int col, bool visible);
    void setCursorVisible(bool visible);
    // Shape by start and stop scan line, as the old cursor call took it.
    void setCursorShape(int startLine, int stopLine);
    // Foreground 0-15, background taken modulo 8.
    void color(int fg, int bg);
    int foreground() const { return fg_; }
    int background() const { return bg_; }

    // Writes UTF-8 text at the cursor, leaving the cursor behind it.
    void print(std::string_view utf8);
    // Writes UTF-8 text, then ends the line.
    void printLine(std::string_view utf8);
    // Writes CP437 codes as they are (file text already mapped, typed keys).
    void printCodes(std::string_view codes);
    void putCode(uint8_t code);
    // Cursor to column 1 of the next row; never scrolls past row 25.
    void newLine();

    // Read-back; outside the screen a blank cell (code 32, attribute 7).
    uint8_t charAt(int row, int col) const;
    uint8_t colorAt(int row, int col) const;
    const Cell& cell(int row, int col) const;
    int cursorRow() const { return cursor_.row; }
    int cursorCol() const { return cursor_.col; }
    const CursorState& cursor() const { return cursor_; }

    // Row as UTF-8 (80 characters), for tests and dumps.
    std::string rowText(int row) const;
    // Attribute bytes of a row as 80 two-digit hex numbers separated by blanks.
    std::string rowAttrs(int row) const;

    // Change tracking for backends: rows touched since the last markShown().
    bool rowDirty(int row) const;
    bool anyDirty() const;
    void markShown();
    void markAllDirty();

private:
    std::array<std::array<Cell, kCols>, kRows> cells_{};
    std::array<bool, kRows> dirty_{};
    CursorState cursor_{};
    int fg_ = 7;
    int bg_ = 0;
    void advance();
};

}  // namespace vk
