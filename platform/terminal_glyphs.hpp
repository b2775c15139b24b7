// ASCII look-alikes of the PC characters, for a terminal whose locale is not
// UTF-8: box lines and shades stay recognisable instead of turning into blanks.
#pragma once
#include <cstdint>

namespace vk {

char asciiLookAlike(uint8_t code);

}  // namespace vk
