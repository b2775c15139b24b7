// Scoring of a game: the status line on row 3, the scoring events with their tones, and
// the pure rules under them (fields, lives, tone sequences) that the tests hold to a table.
#pragma once
#include <span>
#include <string>

#include "game/game_run.hpp"

namespace vk::game {

struct Tone {
    double hz;
    double ticks;
};

// Tone sequences of the scoring events, in the order they sound.
std::span<const Tone> hitTones();
std::span<const Tone> errorTones();
std::span<const Tone> wordTones();
std::span<const Tone> bonusTones();
std::span<const Tone> lostTones();    // the 13 falling tones and the gap
std::span<const Tone> caughtTones();
std::span<const Tone> tallyWordTones();
std::span<const Tone> tallyBonusTones();
std::span<const Tone> lifeCashTones();
std::span<const Tone> lifeCashedTones();

// The tick of a fall step and of the chaser's bite.
int fallTickHz(int wave);
// A wrong blank or "+" sounds the error tones but is neither counted nor charged.
bool errorCounts(int key);
// A number as the status line shows it: leading blank when not negative, cut or
// filled with blanks to the field.
std::string statusField(long n, int width);
// The five cells from row 3, column 3 for the lives left (0 to 3).
std::string livesText(int lives);
// The same cells while life n of the tally's life bonus is being cashed (a dot).
std::string cashedLifeText(int n);

// Plays a sequence when the sound is on.
void playTones(Game& g, std::span<const Tone> tones);

// Status line fields (cursor hidden).
void showScore(Game& g);
void showErrors(Game& g);
void showWords(Game& g, int n);
void showBonus(Game& g, int n);
void showLives(Game& g, int lives);
void showWave(Game& g);
// 70 blanks from column 9 on rows 8 to 20.
void clearPlayArea(Game& g);

// Scoring events. wordLost and caughtByChaser return true when the last life is gone;
// the caller then ends the game (after the tally they have already run).
void countHit(Game& g);
void countError(Game& g, int key);
void countWord(Game& g);
void countBonus(Game& g);
bool wordLost(Game& g);
bool caughtByChaser(Game& g);

}  // namespace vk::game
