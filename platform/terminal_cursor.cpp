// Cursor colour and shape per terminal family.
#include "platform/terminal_cursor.hpp"

namespace vk {
namespace {

// The trainer draws every cell on black, so a cursor in the terminal's own colour
// can vanish (black on a light theme); it takes the colour of the text instead.
constexpr const char* kCursorColor = "white";
// urxvt understands these although its description does not name them.
constexpr const char* kOscSetColor = "\033]12;white\007";
constexpr const char* kOscResetColor = "\033]112\007";
constexpr const char* kBlock = "\033[2 q";
constexpr const char* kUnderline = "\033[4 q";
// "The terminal's default shape" as xterm reads it; rxvt reads it as a blinking
// block, so it is sent only where nothing better is known.
constexpr const char* kDefaultShape = "\033[0 q";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isRxvt(std::string_view term) { return startsWith(term, "rxvt"); }

bool knowsShapes(std::string_view term, const CapabilityLookup& cap) {
    if (!cap("Ss").empty()) return true;
    for (const char* family : {"xterm", "screen", "tmux", "rxvt", "vte", "gnome", "konsole", "alacritty",
                               "kitty", "foot", "st-"})
        if (startsWith(term, family)) return true;
    return false;
}

// Cs takes the colour as its one text parameter; an entry that wants more than
// that is not understood and left alone.
std::string withColor(const std::string& cs) {
    const std::string_view param = "%p1%s";
    const size_t at = cs.find(param);
    if (at == std::string::npos) return {};
    std::string out = cs.substr(0, at) + kCursorColor + cs.substr(at + param.size());
    return out.find('%') == std::string::npos ? out : std::string{};
}

}  // namespace

CursorControls cursorControls(std::string_view term, const CapabilityLookup& cap) {
    CursorControls c;
    const std::string cs = cap("Cs");
    const std::string cr = cap("Cr");
    if (!cs.empty() && !cr.empty()) {
        c.setColor = withColor(cs);
        if (!c.setColor.empty()) c.resetColor = cr;
    } else if (isRxvt(term)) {
        c.setColor = kOscSetColor;
        c.resetColor = kOscResetColor;
    }
    if (knowsShapes(term, cap)) {
        c.blockShape = kBlock;
        c.underlineShape = kUnderline;
        c.restoreShape = cap("Se");
        c.blockIsOwnShape = c.restoreShape.empty();
    }
    return c;
}

std::string cursorRestoreText(const CursorControls& c, const std::string& showCursor, bool shapeChanged) {
    std::string out = showCursor;
    if (!c.restoreShape.empty()) out += c.restoreShape;
    else if (shapeChanged && !c.blockShape.empty()) out += kDefaultShape;
    return out + c.resetColor;
}

}  // namespace vk
