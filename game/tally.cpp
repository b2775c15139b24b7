// endWave: the counters count down on the status line while their points go into the
// score, so the player watches the wave being paid out.
#include "game/tally.hpp"

#include <string>

#include "common/screen_routines.hpp"
#include "game/scoring.hpp"

namespace vk::game {

namespace {

void addPoints(PlayState& p, int points) { p.score = static_cast<int16_t>(p.score + points); }

void cashLives(Game& g) {
    PlayState& p = g.run.play;
    for (int n = p.lives; n >= 1; --n) {
        addPoints(p, kLifePoints);
        g.rt.locate(3, 3, false);
        g.rt.print(cashedLifeText(n));
        playTones(g, lifeCashTones());
        showLives(g, n - 1);
        showScore(g);
        playTones(g, lifeCashedTones());
        pause(g.rt, 0.1);
    }
    pause(g.rt, 1);
}

}  // namespace

bool endWave(Game& g) {
    PlayState& p = g.run.play;
    if (p.waveKind == WaveKind::Chase) {
        g.rt.color(0, 15);
        g.rt.locate(5, 3, false);
        g.rt.print(std::string(76, ' '));
        g.rt.color(15, 0);
    }
    p.errors = 0;
    showErrors(g);
    if (p.words > 0) {
        for (int n = p.words - 1; n >= 0; --n) {
            addPoints(p, kWordPoints);
            showWords(g, n);
            showScore(g);
            playTones(g, tallyWordTones());
            pause(g.rt, 0.1);
        }
        p.words = 0;
        pause(g.rt, 0.2);
    }
    if (p.bonus > 0) {
        for (int n = p.bonus - 1; n >= 0; --n) {
            addPoints(p, kBonusPoints);
            showBonus(g, n);
            showScore(g);
            playTones(g, tallyBonusTones());
            pause(g.rt, 0.1);
        }
        p.bonus = 0;
        pause(g.rt, 1);
    }
    if (p.lives > 0 && p.wave == 12) {
        cashLives(g);
        return true;
    }
    return false;
}

}  // namespace vk::game
