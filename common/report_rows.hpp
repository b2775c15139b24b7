// Figures that the reports of TUTOR and CHARTS write alike: a category's lesson or
// drill results, its lessons and drills done, and the learning-class counts.
#pragma once
#include <string>

#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

struct ResultFigures {
    int bestSpeed = 0;
    int bestAccuracy = 0;
    int speed = 0;     // the last counted exercise
    int accuracy = 0;
};

ResultFigures lessonFigures(const SharedState& s, int c);
ResultFigures drillFigures(const SharedState& s, int c);

// The best result at columns 37 and 45 (dashes when its accuracy is not above 0: a
// speed alone means nothing), the current speed at 52 and accuracy at 60.
void writeResultColumns(Runtime& rt, int row, const ResultFigures& f);

// The status reports' lessons completed and drills done of category c: dashes when
// none (a lesson pointer below 2, a drill count of 0), else "###    ".
std::string lessonsCompletedText(const SharedState& s, int c);
std::string drillsDoneText(const SharedState& s, int c);

// A learning-class count: "--" for none, else "##".
std::string classCountText(int n);

}  // namespace vk
