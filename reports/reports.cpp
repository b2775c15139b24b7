// CHARTS' start, its dispatch loop and the way back to TUTOR.
#include "reports/reports.hpp"

#include "common/hand_over.hpp"
#include "common/keys.hpp"
#include "reports/reports_screens.hpp"

namespace vk::reports {

namespace {

void loadTesterData(Reports& r) {
    r.run.scores = loadTesterScores(r.s);
    r.run.titles = readTitleList(r.rt);
}

// A key typed while TUTOR was handing over: Esc and the digits act before anything
// is drawn, anything else brings the menu with its help.
Next startReports(Reports& r) {
    Runtime& rt = r.rt;
    rt.cursorVisible(false);
    rt.color(15, 0);
    loadTesterData(r);
    const int key = rt.typeAheadKey();
    if (key == kKeyEsc) return {Step::Leave};
    if (key >= '0' && key <= '9') {
        r.run.key = key;
        return {Step::Dispatch};
    }
    return {Step::MenuWithHelp};
}

Program leaveReports(Runtime& rt) {
    rt.tone(300, 0);
    const Program next = handBackToTutor(rt);
    rt.cursorVisible(true);
    return next;
}

Next testerCard(Reports& r, int titleKey) {
    if (titleKey != 0) r.rt.cls();
    drawTesterCard(r, titleKey);
    if (titleKey == '9') showZeroingNote(r);
    return {};
}

}  // namespace

Program runReports(SharedState& s, Runtime& rt) {
    if (startedDirectly(s)) return leaveReports(rt);
    Reports r{rt, s, {}};
    Next next = startReports(r);
    for (;;) {
        switch (next.step) {
            case Step::WaitKey:
                r.run.key = rt.waitKey();
                next = {Step::Dispatch};
                break;
            case Step::Dispatch: next = dispatchKey(r, r.run.key); break;
            case Step::MenuWithHelp:
                drawMenu(r);
                next = dispatchKey(r, kKeyF1);
                break;
            case Step::Menu: drawMenu(r); next = {}; break;
            case Step::StatusReport: drawStatusReport(r); next = {}; break;
            case Step::ProgressGraph: drawProgressGraph(r); next = {}; break;
            case Step::CategoryReport: drawCategoryReport(r, next.arg); next = {}; break;
            case Step::GameCard: drawGameCard(r); next = {}; break;
            case Step::TesterCard: next = testerCard(r, next.arg); break;
            case Step::Leave: return leaveReports(rt);
        }
    }
}

}  // namespace vk::reports
