// The chaining loop. Each program runs with fresh state of its own; only the shared
// state block passes from one to the next.
#include "app/chain.hpp"

#include "game/game.hpp"
#include "intro/intro.hpp"
#include "reports/reports.hpp"
#include "tester/tester.hpp"
#include "tutor/tutor.hpp"

namespace vk {

Program runProgram(Program p, SharedState& s, Runtime& rt) {
    rt.beginProgram(p);
    switch (p) {
        case Program::Tutor: return tutor::runTutor(s, rt);
        case Program::Game: return game::runGame(s, rt);
        case Program::Tester: return tester::runTester(s, rt);
        case Program::Reports: return reports::runReports(s, rt);
        case Program::Intro: return intro::runIntro(s, rt);
        case Program::End: break;
    }
    return Program::End;
}

void runChain(Program start, SharedState& s, Runtime& rt) {
    Program next = start;
    try {
        // Another program started first would only hand back to TUTOR: TUTOR's
        // start-up comes first, and then that program.
        if (next != Program::Tutor && next != Program::End && s.flags[kHistoryLoadedSlot] == 0) {
            rt.beginProgram(Program::Tutor);
            next = tutor::runTutor(s, rt, start);
        }
        while (next != Program::End) next = runProgram(next, s, rt);
    } catch (const SignalExit&) {
        tutor::saveOnSignal(s, rt);
    }
}

}  // namespace vk
