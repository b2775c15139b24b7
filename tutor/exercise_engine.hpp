// The typing exercise engine: judges keys against the screen, echoes, wraps,
// corrects, pauses and jumps.
#pragma once
#include "tutor/tutor_run.hpp"

namespace vk::tutor {

void runExercise(Tutor& t);
// The start of an exercise: counts and times reset, cursor under the first character.
void beginExercise(Tutor& t);
// Acts on one key of a running exercise; true when the exercise is over.
bool exerciseKey(Tutor& t, int key);
// Sets run.box from box mode and category and draws the frame.
void drawTypingBox(Tutor& t);
// Sets run.box without drawing (used by code that needs the geometry only).
BoxGeometry boxGeometry(int boxMode, int category);
void promptBegin(Runtime& rt);
int promptContinue(Tutor& t);
int flushAndWaitKey(Runtime& rt);
// At the cursor: "<category>: <key entry>" and the given number of blanks.
void writeLessonTitle(Tutor& t, int lesson, int trailingBlanks);
// The two short tones of a new lesson, when the sound is on.
void twoTones(Runtime& rt, const SharedState& s);
int waitKey(Runtime& rt);

}  // namespace vk::tutor
