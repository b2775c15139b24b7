// The terminal renderer: a copy of what the terminal shows, compared cell by cell
// with the screen model.
#include "platform/terminal_renderer.hpp"

#include "common/cp437.hpp"
#include "platform/terminal_glyphs.hpp"

namespace vk {
namespace {

// Rewriting up to this many unchanged cells is shorter than a cursor move.
constexpr int kWriteThrough = 4;

}  // namespace

TerminalRenderer::TerminalRenderer(TerminalCaps caps) : caps_(std::move(caps)), colors_(caps_.colors) {}

void TerminalRenderer::invalidate() {
    shownValid_ = false;
    at_.reset();
    current_.reset();
    cursorVisible_.reset();
    cursorBlock_.reset();
}

std::string TerminalRenderer::render(const Screen& screen) {
    std::string out;
    for (int r = 1; r <= kRows; ++r)
        if (!shownValid_ || screen.rowDirty(r)) drawRow(screen, r, out);
    shownValid_ = true;
    placeCursor(screen.cursor(), out);
    return out;
}

void TerminalRenderer::drawRow(const Screen& screen, int row, std::string& out) {
    auto& shown = shown_[row - 1];
    for (int c = 1; c <= kCols; ++c) {
        const Cell& cell = screen.cell(row, c);
        if (shownValid_ && shown[c - 1] == cell) continue;
        // The last cell of the screen would scroll a terminal without the wrap delay.
        if (row == kRows && c == kCols && !caps_.lastCellSafe) continue;
        if (!at_ || at_->row != row || at_->col != c) {
            if (at_ && at_->row == row && at_->col < c && c - at_->col <= kWriteThrough &&
                canWriteThrough(screen, row, at_->col, c)) {
                for (int g = at_->col; g < c; ++g) putGlyph(shown[g - 1], out);
            } else {
                moveTo(row, c, out);
            }
        }
        setLook(colors_.look(cell.attr), out);
        putGlyph(cell, out);
        shown[c - 1] = cell;
        // Past column 80 terminals differ on where the cursor is.
        if (c < kCols) at_ = Position{row, c + 1};
        else at_.reset();
    }
}

// The cells between are unchanged and in the colours already set.
bool TerminalRenderer::canWriteThrough(const Screen& screen, int row, int from, int to) const {
    if (!shownValid_ || !current_) return false;
    for (int g = from; g < to; ++g) {
        const Cell& cell = shown_[row - 1][g - 1];
        if (!(screen.cell(row, g) == cell) || !(colors_.look(cell.attr) == *current_)) return false;
    }
    return true;
}

void TerminalRenderer::moveTo(int row, int col, std::string& out) {
    out += caps_.moveTo(row - 1, col - 1);
    at_ = Position{row, col};
}

void TerminalRenderer::setLook(const CellLook& look, std::string& out) {
    if (current_ && *current_ == look) return;
    CellLook now = current_.value_or(CellLook{});
    // Bold and reverse can only be switched off all together.
    if (!current_ || (now.bold && !look.bold) || (now.reverse && !look.reverse)) {
        out += caps_.reset;
        now = CellLook{};
    }
    if (look.bold && !now.bold) out += caps_.bold;
    if (look.reverse && !now.reverse) out += caps_.reverse;
    if (look.fg >= 0 && look.fg != now.fg) out += caps_.foreground(look.fg);
    if (look.bg >= 0 && look.bg != now.bg) out += caps_.background(look.bg);
    current_ = look;
}

void TerminalRenderer::putGlyph(const Cell& cell, std::string& out) {
    if (colors_.look(cell.attr).blank || cell.ch == 0 || cell.ch == 255) {
        out += ' ';
    } else if (caps_.unicode) {
        out += cp437ToUtf8(cell.ch);
    } else {
        out += asciiLookAlike(cell.ch);
    }
}

// An invisible cursor stays wherever drawing left it: no moves for it.
void TerminalRenderer::placeCursor(const CursorState& cursor, std::string& out) {
    if (cursor.visible) {
        if (!at_ || at_->row != cursor.row || at_->col != cursor.col) moveTo(cursor.row, cursor.col, out);
        if (cursorBlock_ != cursor.block) {
            const bool ownShape = cursor.block && caps_.blockIsOwnShape && !shapeChanged_;
            const std::string& shape = cursor.block ? caps_.blockCursor : caps_.underlineCursor;
            if (!ownShape && !shape.empty()) {
                out += shape;
                shapeChanged_ = true;
            }
            cursorBlock_ = cursor.block;
        }
    }
    if (cursorVisible_ != cursor.visible) {
        out += cursor.visible ? caps_.showCursor : caps_.hideCursor;
        cursorVisible_ = cursor.visible;
    }
}

}  // namespace vk
