// Random sessions that stay inside GAME, TEST and CHARTS: keys that mean something in
// each, and the chain run as runChain runs it while counting the programs started.
#pragma once
#include <map>
#include <random>
#include <string>

#include "app/chain.hpp"
#include "common/runtime.hpp"
#include "tests/harness.hpp"

namespace vk::test {

// Keys of one program, with an Esc only now and then so that a burst stays there.
inline int programKey(std::mt19937& gen, Program p) {
    static const std::map<Program, std::string> keys{
        {Program::Game, "1234asdfjkl;ghqweruiopzxcvnm,. Ss"},
        {Program::Tester, "123456789 The quick brown fox.,;:!?\"'-+~Zz"},
        {Program::Reports, "0123456789Zz xq"},
    };
    static const int specials[] = {kKeyF1, kKeyF2, kKeyReturn, kKeyBackspace, kKeyLeft, kKeyTab, kKeyRight};
    const int kind = std::uniform_int_distribution<int>(0, 999)(gen);
    if (kind < 3) return kKeyEsc;
    if (kind < 100) return specials[std::uniform_int_distribution<size_t>(0, std::size(specials) - 1)(gen)];
    const std::string& k = keys.at(p);
    return static_cast<unsigned char>(k[std::uniform_int_distribution<size_t>(0, k.size() - 1)(gen)]);
}

// Rounds of: the main menu's digit of GAME, TEST or CHARTS in turn, `keys` keys of that
// program with gaps long enough for waves to fall and chasers to run, then three Esc.
inline void scriptProgramRounds(HeadlessConsole& console, std::mt19937& gen, int rounds, int keys) {
    static const Program programs[] = {Program::Game, Program::Tester, Program::Reports};
    for (int round = 0; round < rounds; ++round) {
        console.key('2' + round % 3, 0.3);
        for (int i = 0; i < keys; ++i) console.key(programKey(gen, programs[round % 3]), 0.03 * (1 + i % 11));
        for (int i = 0; i < 3; ++i) console.key(kKeyEsc, 0.3);
    }
}

struct CountedRun {
    std::map<Program, int> started;
    int fatal = 0;  // runs that ended with a FatalError (a damaged file)
    int startedOf(Program p) const { return started.count(p) ? started.at(p) : 0; }
};

// The chain from TUTOR, started again whenever the system ends (also by a file fault,
// as a user would start it again) until the script is done.
inline CountedRun runCounting(Rig& rig) {
    CountedRun run;
    for (int start = 0; start < 400 && !rig.console.scriptDone(); ++start) {
        Program next = Program::Tutor;
        try {
            while (next != Program::End) {
                ++run.started[next];
                next = runProgram(next, rig.shared, rig.rt);
            }
        } catch (const ScriptEnd&) {
        } catch (const FatalError&) {
            ++run.fatal;
        }
    }
    return run;
}

}  // namespace vk::test
