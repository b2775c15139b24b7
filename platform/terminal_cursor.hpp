// The cursor's colour and shape on a real terminal, from the terminal's
// description: what to send when the trainer takes the terminal, and what gives
// the user's own cursor back. Kept apart from the terminal library so that each
// terminal family can be checked from a table of its capabilities.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vk {

// A string capability of the terminal's description by its short name ("Cs"),
// empty when the entry lacks it.
using CapabilityLookup = std::function<std::string(const char* name)>;

struct CursorControls {
    std::string setColor;        // at the start and again after a resume
    std::string resetColor;      // on every way out
    std::string blockShape;      // empty where the terminal has no cursor shapes
    std::string underlineShape;
    // The entry's own way back to the user's shape (Se); where there is none, the
    // block is left in the terminal's own shape until an underline was asked for.
    std::string restoreShape;
    bool blockIsOwnShape = false;
};

CursorControls cursorControls(std::string_view term, const CapabilityLookup& cap);

// What gives the user's cursor back: visible, in its own shape and colour.
// `shapeChanged`: the trainer sent a shape other than the terminal's own.
std::string cursorRestoreText(const CursorControls& c, const std::string& showCursor, bool shapeChanged);

}  // namespace vk
