// Number formats of the screens.
#include "common/number_format.hpp"

#include <cmath>

namespace vk {

std::string numberText(long n) {
    std::string out = n < 0 ? "" : " ";
    out += std::to_string(n);
    return out;
}

std::string plainNumber(long n) { return numberText(n) + " "; }

std::string formatUsing(std::string_view pattern, long n) {
    const size_t start = pattern.find('#');
    if (start == std::string_view::npos) return std::string(pattern);
    size_t end = start;
    while (end < pattern.size() && pattern[end] == '#') ++end;
    const size_t width = end - start;
    std::string digits = std::to_string(n);
    if (digits.size() > width) digits.insert(digits.begin(), '%');
    else digits.insert(digits.begin(), width - digits.size(), ' ');
    return std::string(pattern.substr(0, start)) + digits + std::string(pattern.substr(end));
}

std::string formatUsing(std::string_view pattern, std::string_view text) {
    const size_t start = pattern.find('\\');
    if (start == std::string_view::npos) return std::string(pattern);
    const size_t close = pattern.find('\\', start + 1);
    if (close == std::string_view::npos) return std::string(pattern);
    const size_t width = close - start + 1;
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return std::string(pattern.substr(0, start)) + field + std::string(pattern.substr(close + 1));
}

long roundHalfAway(double x) { return static_cast<long>(std::round(x)); }

long integerPart(double x) { return static_cast<long>(std::floor(x)); }

}  // namespace vk
