// Expected screens built from the system's texts at their rows and columns, and the
// comparisons that name the row or place that differs.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/cp437.hpp"
#include "common/screen.hpp"
#include "tests/harness.hpp"

namespace vk::test {

// One expected row: a start text (blank by default) with pieces placed at columns.
struct Row {
    std::string codes = std::string(kCols, ' ');  // CP437 codes
    Row() = default;
    explicit Row(std::string_view utf8) : codes(utf8ToCp437(utf8)) { codes.resize(kCols, ' '); }
    Row& at(int col, std::string_view utf8) {
        const std::string piece = utf8ToCp437(utf8);
        codes.replace(static_cast<size_t>(col - 1), piece.size(), piece);
        codes.resize(kCols, ' ');
        return *this;
    }
    std::string text() const { return cp437ToUtf8(codes); }
    operator std::string() const { return text(); }
};

// A whole expected screen.
struct Canvas {
    std::array<std::string, kRows + 1> rows;  // CP437 codes, rows 1-25

    Canvas() {
        for (auto& r : rows) r.assign(kCols, ' ');
    }
    Canvas& put(int row, int col, std::string_view utf8) {
        const std::string codes = utf8ToCp437(utf8);
        for (size_t i = 0; i < codes.size() && col - 1 + static_cast<int>(i) < kCols; ++i)
            rows[static_cast<size_t>(row)][static_cast<size_t>(col - 1) + i] = codes[i];
        return *this;
    }
    Canvas& box(int top, int height, int innerWidth) {
        const int left = 40 - innerWidth / 2;
        const int right = left + innerWidth + 1;
        std::string line;
        for (int i = 0; i < innerWidth; ++i) line += "─";
        put(top, left, "┌" + line + "┐");
        for (int r = top + 1; r < top + height; ++r) put(r, left, "│").put(r, right, "│");
        put(top + height, left, "└" + line + "┘");
        return *this;
    }
    std::string row(int r) const { return cp437ToUtf8(rows[static_cast<size_t>(r)]); }
};

inline void expectScreen(const Rig& rig, const Canvas& want) {
    for (int r = 1; r <= kRows; ++r) EXPECT_EQ(rig.row(r), want.row(r)) << "row " << r << "\n" << rig.screenDump();
}

// The screen text at (row, col) as long as `utf8`, for comparing with the exact text.
inline std::string screenTextAt(const Rig& rig, int row, int col, std::string_view utf8) {
    return rig.text(row, col, static_cast<int>(utf8ToCp437(utf8).size()));
}

}  // namespace vk::test

#define EXPECT_AT(rig, row, col, text) EXPECT_EQ(::vk::test::screenTextAt(rig, row, col, text), text)
