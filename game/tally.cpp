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

// Pays out one counter: its points one by one with a tone each, the counter shown
// falling to 0, then the pause before the next counter.
void countDown(Game& g, int& count, int points, void (*show)(Game&, int), std::span<const Tone> tones,
               double pauseAfter) {
    if (count <= 0) return;
    for (int n = count - 1; n >= 0; --n) {
        addPoints(g.run.play, points);
        show(g, n);
        showScore(g);
        playTones(g, tones);
        pause(g.rt, 0.1);
    }
    count = 0;
    pause(g.rt, pauseAfter);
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
    countDown(g, p.words, kWordPoints, showWords, tallyWordTones(), 0.2);
    countDown(g, p.bonus, kBonusPoints, showBonus, tallyBonusTones(), 1);
    if (p.lives > 0 && p.wave == 12) {
        cashLives(g);
        return true;
    }
    return false;
}

}  // namespace vk::game
