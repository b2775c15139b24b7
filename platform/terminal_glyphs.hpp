// The character a terminal draws for a CP437 cell: its Unicode form, or on a
// terminal whose locale is not UTF-8 an ASCII look-alike, so that box lines and
// shades stay recognisable instead of turning into blanks.
#pragma once
#include <cstdint>

namespace vk {

char32_t glyphFor(uint8_t code, bool unicode);
char asciiLookAlike(uint8_t code);

}  // namespace vk
