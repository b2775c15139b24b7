// ASCII look-alikes of CP437 codes.
#include "platform/terminal_glyphs.hpp"

#include <string_view>

namespace vk {
namespace {

// Look-alikes of codes 0-31, then 127-255. Single lines become - and |, double
// horizontal lines =, every corner and junction +, shades . : # and blocks #.
constexpr std::string_view kLow = " oo*****#o#mfdd*><|!PS_|^v><L-^v";
constexpr std::string_view kHigh =
    "^"                                  // 127
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"   // 128-159
    "aiounNao?--%%!<>"                   // 160-175
    ".:#|++++++|+++++++++-++++++++=+++++++++++++"  // 176-218 (shades, then boxes)
    "#_||~"                              // 219-223
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";  // 224-255
static_assert(kLow.size() == 32);
static_assert(kHigh.size() == 129);

}  // namespace

char asciiLookAlike(uint8_t code) {
    if (code < 32) return kLow[code];
    if (code < 127) return static_cast<char>(code);
    return kHigh[code - 127];
}

}  // namespace vk
