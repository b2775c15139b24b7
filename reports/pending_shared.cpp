#include "reports/pending_shared.hpp"

#include "common/tt_fields.hpp"

namespace vk {

TesterScores loadTesterScores(const SharedState& s) {
    TesterScores t{};
    for (int r = 1; r <= 8; ++r)
        for (int f = 1; f <= 7; ++f) t[static_cast<size_t>(r)][static_cast<size_t>(f)] = s.flags[static_cast<size_t>(150 + 7 * (r - 1) + f - 1)];
    return t;
}

void storeTesterScores(SharedState& s, const TesterScores& t) {
    for (int r = 1; r <= 8; ++r)
        for (int f = 1; f <= 7; ++f) s.flags[static_cast<size_t>(150 + 7 * (r - 1) + f - 1)] = t[static_cast<size_t>(r)][static_cast<size_t>(f)];
}

TitleList readTitleList(Runtime& rt) {
    const auto content = readWholeFile(rt.dataFile("TITLE.TT"));
    if (!content) throw FatalError("TITLE.TT", "the title file is missing or cannot be read");
    TitleList list{};
    FieldReader reader(*content);
    size_t slot = 1;
    while (auto f = reader.text()) {
        list[slot] = *f;
        if (slot < 12) ++slot;
    }
    for (size_t i = 1; i <= 8; ++i) list[i] = list[i].substr(0, 31);
    return list;
}

LearningClass learningClass(int level) {
    if (level > 6) return LearningClass::Fast;
    if (level >= 4) return LearningClass::Medium;
    if (level >= 1) return LearningClass::Slow;
    if (level == 0) return LearningClass::NotLearned;
    return LearningClass::None;
}

std::optional<int> bestSpeedWithNoErrors(const SharedState& s, int c) {
    const int lesson = s.flags[static_cast<size_t>(kBestLessonSpeedBase + c)];
    const bool lessonClean = s.flags[static_cast<size_t>(kBestLessonAccuracyBase + c)] == 100;
    const int drill = s.flags[static_cast<size_t>(kBestDrillSpeedBase + c)];
    if (s.flags[static_cast<size_t>(kBestDrillAccuracyBase + c)] == 100) return lessonClean && lesson >= drill ? lesson : drill;
    if (lessonClean) return lesson;
    return std::nullopt;
}

}  // namespace vk
