// Lesson and word choice: lesson keys only draw from the lessons already learned, all
// keys from the category's game lessons; words skip the first two entries of a range,
// which hold the lesson's presentation text.
#include "game/word_choice.hpp"

#include <array>

#include "common/number_format.hpp"

namespace vk::game {

namespace {

// Game lessons with all keys: count and the shift of the first lesson.
constexpr std::array<int, 5> kGameLessonCount{0, 16, 11, 6, 17};
constexpr std::array<int, 5> kLessonShift{0, 7, 0, 4, 0};

int whole(double x) { return static_cast<int>(integerPart(x)); }

}  // namespace

int lessonFor(int category, std::string_view keySetChoice, int pointer, double r) {
    if (keySetChoice == "1") {
        if (category == kAlphabet) return pointer < 7 ? pointer - 1 : 5 + (1 + whole((pointer - 6) * r));
        return 1 + whole((pointer - 1) * r);
    }
    const int c = isCategory(category) ? category : 0;
    return 1 + whole(kGameLessonCount[c] * r) + kLessonShift[c];
}

int wordIndexFor(int column2, int column3, double r) {
    const int lo = column2 + 2;
    return lo + 1 + whole((column3 - lo) * r);
}

int pickLesson(Runtime& rt, const SharedState& s, int category, std::string_view keySetChoice) {
    const int pointer = isCategory(category) ? lessonPointer(s, category) : 1;
    return lessonFor(category, keySetChoice, pointer, rt.rnd());
}

int pickWord(Runtime& rt, const SharedState& s, int lesson) {
    return wordIndexFor(lessonCell(s, lesson, 2), lessonCell(s, lesson, 3), rt.rnd());
}

}  // namespace vk::game
