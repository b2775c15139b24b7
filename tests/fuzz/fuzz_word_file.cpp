// A word file as any bytes, for each category: TUTOR's loader takes it or ends with
// its fatal message, and every line filler then ends on every row of what it took,
// writing inside the screen.
#include "common/runtime.hpp"
#include "common/word_file.hpp"
#include "platform/headless_console.hpp"
#include "tests/fuzz/fuzz_support.hpp"
#include "tutor/exercise_engine.hpp"
#include "tutor/exercise_text.hpp"
#include "tutor/word_loader.hpp"

namespace {

void fillEveryLine(vk::tutor::Tutor& t, int category) {
    using namespace vk::tutor;
    vk::SharedState& s = t.s;
    t.run.ex.category = static_cast<int16_t>(category);
    for (int row = 1; row <= s.lessonRowCount; ++row) {
        t.run.ex.lessonNumber = static_cast<int16_t>(row);
        for (const int attempt : {1, 2, 3}) {
            t.run.ex.boxMode = kKeyPresentation;
            t.run.ex.attemptNumber = static_cast<int16_t>(attempt);
            t.run.box = boxGeometry(kKeyPresentation, category);
            if (attempt == 1) t.run.wordPointer = lessonCell(s, row, 1) + 2;
            fillLessonLine(t);
        }
        t.run.ex.boxMode = kLessonPractice;
        t.run.box = boxGeometry(kLessonPractice, category);
        t.run.wordPointer = lessonCell(s, row, 2);
        for (int line = 1; line <= 2; ++line) {
            t.run.ex.lineNumber = static_cast<int16_t>(line);
            fillLessonLine(t);
        }
    }
    t.run.ex.boxMode = kDrills;
    t.run.box = boxGeometry(kDrills, category);
    t.run.wordPointer = drillStartRow(category);
    clearFocusSlots(t.run.drill);
    for (int drill = 0; drill < 2; ++drill) {
        for (int line = 1; line <= 3; ++line) {
            t.run.ex.lineNumber = static_cast<int16_t>(line);
            fillDrillLine(t);
        }
        selectFocusKeys(t);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    static const std::filesystem::path dir = fuzz::freshFolder("word_file");
    fuzz::Input in{data, size};
    const int category = 1 + in.byte() % 4;
    const std::string_view content = in.rest();
    fuzz::writeBytes(dir / categoryFile(category), content);

    // The parser alone: whatever it accepts lies inside the tables.
    const WordFileResult parsed = parseWordFile(std::string(content), category == 2);
    if (parsed.file) {
        VK_FUZZ_CHECK(!parsed.file->rows.empty() && parsed.file->rows.size() <= static_cast<size_t>(kLessonTableRows));
        for (const auto& row : parsed.file->rows)
            VK_FUZZ_CHECK(row[0] >= 1 && row[2] <= static_cast<int>(parsed.file->words.size()));
        for (const std::string& w : parsed.file->words) VK_FUZZ_CHECK(w.size() <= 75);
    }

    HeadlessConsole console;
    SilentSound sound;
    Runtime rt(console, sound, RuntimeOptions{dir, dir, 1});
    rt.beginProgram(Program::Tutor);
    SharedState s;
    tutor::Tutor t{rt, s, {}};
    t.run.category = tutor::categoryDescriptor(category);
    try {
        tutor::loadWordFile(t);
    } catch (const FatalError& e) {
        VK_FUZZ_CHECK(!parsed.file);
        return 0;
    }
    VK_FUZZ_CHECK(parsed.file.has_value());
    VK_FUZZ_CHECK(s.flags[kLoadedCategorySlot] == category);
    fillEveryLine(t, category);
    return 0;
}
