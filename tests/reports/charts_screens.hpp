// Expected screens of CHARTS built from the system's texts at their rows and
// columns, and a rig that starts CHARTS the way TUTOR hands over to it.
#pragma once
#include <string>
#include <string_view>

#include "tests/startup_screens.hpp"

namespace vk::test {

inline constexpr const char* kName = "Robin";
inline constexpr const char* kDate = "12-22-2026";

struct ChartsRig {
    Rig rig;
    SharedState& s = rig.shared;
    explicit ChartsRig(std::filesystem::path data = sourceData()) : rig(std::move(data)) {
        returningUser(s, kName);
        // TUTOR's hand-over leaves its title on the screen.
        rig.rt.printAt(1, 1, "Reports Menu");
    }
    // Runs CHARTS until it hands back (Program::Tutor) or waits past the script (End).
    Program run() { return rig.runOne(Program::Reports); }
    ChartsRig& keys(std::initializer_list<int> ks, double delay = 0.2) {
        for (const int k : ks) rig.console.key(k, delay);
        return *this;
    }
    void set(int flagSlot, int value) { s.flags[static_cast<size_t>(flagSlot)] = static_cast<int16_t>(value); }
    void setProgress(int slot, int value) { s.progress[static_cast<size_t>(slot)] = static_cast<int16_t>(value); }
    // Best lesson and best drill of category c: speed and accuracy of each.
    void setBests(int c, int lesson, int lessonAccuracy, int drill, int drillAccuracy) {
        set(kBestLessonSpeedBase + c, lesson);
        set(kBestLessonAccuracyBase + c, lessonAccuracy);
        set(kBestDrillSpeedBase + c, drill);
        set(kBestDrillAccuracyBase + c, drillAccuracy);
    }
};

inline std::string times(std::string_view piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

inline Canvas& header(Canvas& c, std::string_view title) {
    return c.put(1, 1, title).put(1, 75, kName).put(2, 70, kDate);
}

inline Canvas menuScreen() {
    Canvas c;
    header(c, "Reports Menu").box(4, 10, 50);
    c.put(6, 19, "1. Status Report       6. Symbols");
    c.put(7, 19, "2. Progress Graph      7. Keys-GO! Game");
    c.put(8, 19, "3. Alphabet Keys       8. Typing Tester");
    c.put(9, 19, "4. Punctuation         9. (set tests to zero)");
    c.put(10, 19, "5. Keyboard Numbers");
    c.put(25, 15, "Select reports (1-9) or HELP (F1) from any screen.");
    c.put(12, 34, "select (1-9) ");
    return c;
}

inline Canvas& menuHelp(Canvas& c) {
    c.put(17, 5, "     This menu is your easy access to the eight reports that are created");
    c.put(18, 5, "by the AI Module.  The number keys at the top of the keyboard are always");
    c.put(19, 5, "active in this section of the program and you can skip directly from one");
    c.put(20, 5, "report to another by typing its number.  ESCape returns to this menu.");
    c.put(21, 5, "     The HELP key (F1) is active on all screens, giving you additional");
    c.put(22, 5, "information about each report.  To print any report on your printer,");
    c.put(23, 5, "press the SHIFT and print screen (PrtSc) keys.");
    return c;
}

inline const std::string kRule = "╟" + times("─", 77) + "╢";

// The green double-line frame over columns 1 to 79, rows 6 to 18.
inline Canvas reportScreen(std::string_view title) {
    Canvas c;
    header(c, title);
    c.put(6, 1, "╔" + times("═", 77) + "╗");
    for (int r = 7; r <= 17; ++r) c.put(r, 1, "║").put(r, 79, "║");
    c.put(18, 1, "╚" + times("═", 77) + "╝");
    return c;
}

}  // namespace vk::test
