// Damaged course and history files: whatever they hold, the trainer neither crashes
// nor touches memory outside its tables (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tests/harness.hpp"

namespace vk {
namespace {

namespace fs = std::filesystem;

// Entries up to `longest` bytes (a word file's may have at most 75 characters).
std::string randomEntry(std::mt19937& gen, int longest = 120) {
    std::uniform_int_distribution<int> len(0, longest);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string out;
    for (int n = len(gen); n > 0; --n) {
        int b = byte(gen);
        if (b == '\r' || b == '\n' || b == ',' || b == '"') b = 'x';
        out += static_cast<char>(b);
    }
    return out;
}

// A word file in the right format with random rows and entries: rows point anywhere
// inside the list, entries are long, empty or full of control and high bytes.
std::string randomWordFile(std::mt19937& gen) {
    const int rows = std::uniform_int_distribution<int>(1, 30)(gen);
    const int words = std::uniform_int_distribution<int>(2, 300)(gen);
    std::string out = std::to_string(rows) + "\r\n" + std::to_string(words) + "\r\n";
    std::uniform_int_distribution<int> index(1, words);
    for (int r = 0; r < rows; ++r) {
        int a = index(gen), b = index(gen);
        if (a > b) std::swap(a, b);
        if (a == b) a = std::max(0, a - 1);
        out += std::to_string(index(gen)) + "," + std::to_string(a) + "," + std::to_string(b) + "\r\n";
    }
    for (int w = 0; w < words; ++w) out += randomEntry(gen, 75) + "\r\n";
    return out;
}

// A test file of random lines: long ones, empty ones, any bytes but line ends.
std::string randomTestFile(std::mt19937& gen) {
    std::string out;
    for (int n = std::uniform_int_distribution<int>(0, 70)(gen); n > 0; --n) out += randomEntry(gen) + "\r\n";
    return out;
}

std::string randomHistory(std::mt19937& gen) {
    std::string out = randomEntry(gen) + "\r\n";
    std::uniform_int_distribution<int> value(-32768, 32767);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int i = 0; i < 360; ++i) {
        const int k = kind(gen);
        out += (k == 0 ? std::to_string(value(gen)) : k == 1 ? randomEntry(gen) : std::to_string(value(gen) % 30)) + "\r\n";
    }
    return out;
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

int randomKey(std::mt19937& gen) {
    static const int keys[] = {'1', '2', '3', '4', '5', '6', ' ', 'y', kKeyEsc, kKeyF1, kKeyF2, kKeyReturn,
                               kKeyBackspace, 'a', 'f', '.', '$', '4'};
    return keys[std::uniform_int_distribution<size_t>(0, std::size(keys) - 1)(gen)];
}

TEST(BadFiles, RandomWordFilesAndHistoriesNeverBreakTheTrainer) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 gen(seed);
        test::TempDir data;
        for (const char* f : {"START.TT", "TITLE.TT"}) fs::copy_file(test::sourceData() / f, data.path / f);
        for (const char* f : {"ALP.TT", "PUN.TT", "NUM.TT", "SYM.TT"}) write(data.path / f, randomWordFile(gen));
        for (const char* f : {"Test1.tt", "Test2.tt", "Test3.tt", "Test4.tt"}) write(data.path / f, randomTestFile(gen));
        test::Rig rig(data.path, seed);
        write(rig.historyFile(), randomHistory(gen));
        rig.console.type("Bad\r", 0.1);
        for (int i = 0; i < 1500; ++i) rig.console.key(randomKey(gen), 0.03 * (i % 5));
        for (int start = 0; start < 100 && !rig.console.scriptDone(); ++start) rig.run();
        EXPECT_TRUE(rig.console.scriptDone()) << "seed " << seed;
        EXPECT_LE(rig.shared.userName.size(), 20u);
    }
}

}  // namespace
}  // namespace vk
