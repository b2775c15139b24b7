// The keys of CHARTS, in the order they are looked at: Esc climbs one step (help
// off, then the menu, then out), Z belongs to the tester card, the digits and F1
// work on every screen, and any other key only beeps.
#include <string>

#include "common/keys.hpp"
#include "common/screen_routines.hpp"
#include "reports/reports_screens.hpp"

namespace vk::reports {

namespace {

bool onReport(const ReportsRun& run) { return run.reportNumber >= 1 && run.reportNumber < kMenuScreen; }

Next escape(Reports& r) {
    if (r.run.helpShown == 1 && onReport(r.run)) {
        hideHelp(r);
        return {};
    }
    if (r.run.reportNumber == kMenuScreen) return {Step::Leave};
    return {Step::Menu};
}

// The menu's prompt blinks off for a moment and comes back with the range of the
// keys that work here, the unused "0" included. Only the text blinks: the cursor
// stays shown.
void invalidKey(Reports& r) {
    Runtime& rt = r.rt;
    beep(rt, r.s);
    if (r.run.reportNumber != kMenuScreen) return;
    rt.printAt(12, 34, std::string(13, ' '));
    pause(rt, 0.3);
    rt.printAt(12, 34, "select (0-9) ");
    rt.cursorVisible(true);
}

Next zKey(Reports& r) {
    if (r.run.reportNumber == 9) {
        zeroTesterResults(r);
    } else if (r.run.reportNumber == 8) {
        showZeroingNote(r);
    } else {
        invalidKey(r);
    }
    return {};
}

Next digit(int key) {
    switch (key) {
        case '1': return {Step::StatusReport};
        case '2': return {Step::ProgressGraph};
        case '7': return {Step::GameCard};
        case '8':
        case '9': return {Step::TesterCard, key};
        default: return {Step::CategoryReport, key - '2'};
    }
}

void f1(Reports& r) {
    if (r.run.helpShown == 0) {
        showHelp(r);
    } else if (r.run.reportNumber == kMenuScreen) {
        hideMenuHelp(r);
    } else {
        hideHelp(r);
    }
}

}  // namespace

Next dispatchKey(Reports& r, int key) {
    if (key == kKeyEsc) return escape(r);
    if (key == 'z' || key == 'Z') return zKey(r);
    if (key >= '1' && key <= '9') return digit(key);
    if (key == kKeyF1) {
        f1(r);
        return {};
    }
    // Only a "0" typed while TUTOR handed over finds nothing drawn yet.
    if (r.run.reportNumber == 0) return {Step::TesterCard, 0};
    invalidKey(r);
    return {};
}

}  // namespace vk::reports
