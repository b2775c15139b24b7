// File faults that must never cost the user's history: a fatal fault after the
// history was loaded, an unreadable or damaged HIST.TT, names that would not read
// back, linked or protected history files, overlong word entries, and the messages.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/harness.hpp"
#include "tests/startup_screens.hpp"
#include "tutor/history.hpp"

namespace vk::test {
namespace {

namespace fs = std::filesystem;

[[maybe_unused]] void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string fileText(const fs::path& p) { return readWholeFile(p).value_or("<unreadable>"); }

// A copy of the real data folder that a test may damage.
struct DataCopy {
    TempDir dir;
    DataCopy() {
        for (const auto& e : fs::directory_iterator(sourceData())) fs::copy_file(e.path(), dir.path / e.path().filename());
    }
};

// A history with a distinct value in every saved slot.
[[maybe_unused]] SharedState markedState(std::string name = "Ann Lee") {
    SharedState s;
    s.userName = std::move(name);
    for (int i = 1; i <= 110; ++i) s.progress[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    for (int i = 1; i <= 250; ++i) s.flags[static_cast<size_t>(i)] = static_cast<int16_t>(i % 2 ? -i : i);
    s.flags[kHistoryLoadedSlot] = 0;
    s.flags[kLoadedCategorySlot] = 0;
    s.flags[kNamePromptSlot] = 1;
    s.flags[kSoundOffSlot] = 1;
    return s;
}

// ---- a fatal fault saves the history first ----------------------------------

TEST(FatalFault, AWordFileFaultAfterTheHistoryWasLoadedSavesItFirst) {
    DataCopy data;
    fs::remove(data.dir.path / "ALP.TT");
    Rig rig(data.dir.path);
    rig.console.type("Ann\r", 0.2).key(kKeyEsc, 0.2).key('1', 0.2).key('1', 0.2);
    try {
        rig.run();
        ADD_FAILURE() << "no fault";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.file, "ALP.TT");
    }
    const std::string text = fileText(rig.historyFile());
    EXPECT_EQ(text.substr(0, 5), "Ann\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 361);
    EXPECT_EQ(rig.shared.flags[kHistoryLoadedSlot], 0) << "saved as Exit saves";
}

TEST(FatalFault, NoHistoryIsWrittenWithoutANameOrBeforeTheLoad) {
    DataCopy data;
    fs::remove(data.dir.path / "ALP.TT");
    Rig rig(data.dir.path);
    rig.console.type("\r", 0.2).key(kKeyEsc, 0.2).key('1', 0.2).key('1', 0.2);
    EXPECT_THROW(rig.run(), FatalError);
    EXPECT_TRUE(fs::is_empty(rig.home.path));

    DataCopy noStart;
    fs::remove(noStart.dir.path / "START.TT");
    Rig early(noStart.dir.path);
    EXPECT_THROW(early.run(), FatalError);
    EXPECT_TRUE(fs::is_empty(early.home.path));
}

}  // namespace
}  // namespace vk::test
