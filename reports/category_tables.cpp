#include "reports/category_tables.hpp"

#include <array>

#include "common/shared_state.hpp"

namespace vk::reports {

namespace {

constexpr std::array<const char*, 11> kPunctuationNames{"Shift-L", "Shift-R", ".", ",", ";", "'",
                                                        "\"",      ":",       "/", "?", "!"};
constexpr std::array<const char*, 17> kSymbolNames{"$", "#",  "%",  "&",  "()", "-", "=", "+", "*",
                                                   "<>", "^", "@", "[]", "{}", "_", "\\", "|"};

}  // namespace

std::string keyName(int c, int k) {
    const auto i = static_cast<size_t>(k - 1);
    switch (c) {
        case kAlphabet: return std::string(1, static_cast<char>(64 + k));
        case kPunctuation: return kPunctuationNames.at(i);
        case kNumberKeys: return std::string(1, static_cast<char>(47 + k));
        case kSymbols: return kSymbolNames.at(i);
        default: return {};
    }
}

}  // namespace vk::reports
