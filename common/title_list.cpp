// The title list reader: the field rules are those of every .TT file.
#include "common/title_list.hpp"

#include "common/cp437.hpp"
#include "common/number_format.hpp"
#include "common/tt_fields.hpp"

namespace vk {

namespace {
constexpr size_t kTitleLength = 31;
constexpr int kLinesPerScreen = 7;
}  // namespace

int testLength(const std::string& setting) {
    const auto v = parseNumber(setting);
    if (!v || *v < 1 || *v > 20) return kLinesPerScreen;
    return static_cast<int>(roundHalfAway(*v * kLinesPerScreen));
}

TitleList parseTitleList(const std::string& content) {
    TitleList list;
    FieldReader in(content);
    size_t slot = 1;
    while (auto field = in.text()) {
        list.slots[slot] = std::move(*field);
        if (slot < 12) ++slot;
    }
    for (size_t t = 1; t <= 8; ++t) {
        std::string codes = utf8ToCp437(list.slots[t]);
        if (codes.size() > kTitleLength) codes.resize(kTitleLength);
        list.slots[t] = std::move(codes);
    }
    for (size_t test = 5; test <= 8; ++test) list.lines[test] = testLength(list.slots[test + 4]);
    return list;
}

TitleList readTitleList(const Runtime& rt) {
    const auto path = rt.dataFile("TITLE.TT");
    return parseTitleList(readDataFile(path, "TITLE.TT", "the title file"));
}

}  // namespace vk
