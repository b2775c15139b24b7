// Number formats of the screens: plain numbers and the "#" / backslash fields.
#pragma once
#include <string>
#include <string_view>

namespace vk {

// n with a leading blank when not negative ("STR$").
std::string numberText(long n);
// n as a plain number is written: leading blank when not negative, trailing blank.
std::string plainNumber(long n);
// A "#" field right-aligns n with the literal text around it ("### wpm", "###%");
// a value too wide for its field is written as "%" followed by the number.
std::string formatUsing(std::string_view pattern, long n);
// A backslash text field of width k + 2: text left-aligned, cut or blank-filled.
std::string formatUsing(std::string_view pattern, std::string_view text);

// Real to whole number, halves away from zero.
long roundHalfAway(double x);
// Real to whole number, the integer part (rounding down).
long integerPart(double x);

}  // namespace vk
