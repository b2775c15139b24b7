// Text into the screen model from code (UTF-8) and from files and typing (CP437
// codes), at any place and in any colours: what the terminal gets for it is valid
// UTF-8 without C0 or C1 controls or DEL, or, on a terminal without UTF-8, printable
// ASCII alone. The terminal's own control strings are left empty here, so all that
// comes out is text.
#include "common/cp437.hpp"
#include "common/screen.hpp"
#include "platform/terminal_renderer.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

// False on malformed UTF-8 and on any control character or DEL.
bool cleanUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<uint8_t>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) return false;
        char32_t cp = len == 1 ? b : b & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
            if ((c >> 6) != 0x2) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

vk::TerminalCaps textOnly(bool unicode, int colors) {
    vk::TerminalCaps caps;
    caps.moveTo = [](int, int) { return std::string(); };
    caps.foreground = [](int) { return std::string(); };
    caps.background = [](int) { return std::string(); };
    caps.unicode = unicode;
    caps.colors = colors;
    return caps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    fuzz::Input in{data, size};
    Screen screen;
    const uint8_t setup = in.byte();
    TerminalRenderer unicode(textOnly(true, (setup & 1) ? 8 : 256));
    TerminalRenderer ascii(textOnly(false, 16));
    while (in.size > 0) {
        const uint8_t op = in.byte();
        const std::string_view text = in.take(op >> 3);
        switch (op & 0x7) {
            case 0: screen.locate(static_cast<int8_t>(in.byte()), static_cast<int8_t>(in.byte())); break;
            case 1: screen.color(in.byte() % 32 - 8, in.byte() % 16); break;
            case 2:
            case 3: screen.print(text); break;
            case 4: screen.printCodes(text); break;
            case 5: screen.printLine(text); break;
            case 6: screen.putCode(in.byte()); break;
            default: {
                const std::string codes = utf8ToCp437(text);
                VK_FUZZ_CHECK(cleanUtf8(cp437ToUtf8(codes)));
                break;
            }
        }
    }
    VK_FUZZ_CHECK(cleanUtf8(unicode.render(screen)));
    for (const char c : ascii.render(screen)) VK_FUZZ_CHECK(c >= 0x20 && c <= 0x7E);
    return 0;
}
