// TITLE.TT, read by TEST and CHARTS: the titles of tests 1 to 8 and the length
// settings of tests 5 to 8.
#pragma once
#include <array>
#include <string>

#include "common/runtime.hpp"

namespace vk {

struct TitleList {
    std::array<std::string, 13> slots;  // 1-8 titles (CP437 codes, at most 31), 9-12 as read
    std::array<int, 9> lines{};         // tests 5-8: text lines of the test
};

// Field by field into slots 1 to 12, every field from the 13th on into slot 12; titles
// cut to 31 characters; each length setting 1 to 20 gives that many screens of seven
// lines, anything else (no number included) one screen.
TitleList parseTitleList(const std::string& content);

// Lines of a test whose length setting is `setting`.
int testLength(const std::string& setting);

// Reads TITLE.TT from the data directory; a missing or unreadable file is fatal.
TitleList readTitleList(const Runtime& rt);

}  // namespace vk
