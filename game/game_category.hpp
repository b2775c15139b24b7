// The four categories of the game with what each one plays with.
#pragma once
#include <cstdint>

namespace vk::game {

struct GameCategory {
    int16_t number = 0;
    const char* menuText = "";
    const char* name = "none";
    const char* wordFile = "";
    int16_t lastLesson = 0;
    int16_t gameLessonCount = 0;  // lessons playable with all keys
    int16_t lessonShift = 0;      // the first of them is 1 + this
    float chaserStepTime = 0;     // seconds
};

// Row 1-4 of the table; any other number gives an empty row.
const GameCategory& gameCategory(int category);

}  // namespace vk::game
