// The word files (ALP.TT, PUN.TT, NUM.TT, SYM.TT): row count, word count, lesson rows
// of three numbers, then the words. Parsed whole; the loaders copy it into the block.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/runtime.hpp"
#include "common/shared_state.hpp"

namespace vk {

struct WordFile {
    std::vector<std::array<int16_t, 3>> rows;  // columns 1 to 3 of lesson rows 1..n
    std::vector<std::string> words;            // entries 1..m (index 0 here is entry 1)
};

struct WordFileResult {
    std::optional<WordFile> file;
    std::string error;  // what is wrong when file is empty
};

// The rows a word file may hold for TUTOR's and GAME's lesson table (TEST's own table
// takes more).
constexpr int kLessonTableRows = 30;

// Parses a word file. `punctuation` applies the placeholder rule of PUN.TT. Fails on a
// short file, counts outside 1 to maxRows rows and 1-3000 words, or a row whose key
// entry or range lies outside the word list. Words are kept as CP437 codes.
WordFileResult parseWordFile(const std::string& content, bool punctuation, int maxRows = kLessonTableRows);

// Reads and parses the word file `name` from the data directory, with the placeholder
// rule for PUN.TT; a missing, unreadable or unusable file is fatal (FatalError).
WordFile readWordFile(const Runtime& rt, const std::string& name, int maxRows = kLessonTableRows);

// The practice word a lesson row starts at: one of before + 1 to last, chosen by a
// random number in [0, 1).
int16_t firstPracticeWord(double random, int before, int last);

// Copies a word file into the shared block as TUTOR's and GAME's loaders do: lesson
// rows 1 to n (columns 1 to 3, the row count set), the word list emptied and filled,
// then each row's first practice word (column 4). `brokenOff` is asked after each row
// and entry, and with `checkAfterFirstWords` after each column-4 step too; when it
// answers true the copy stops there and false is returned.
bool copyWordFile(Runtime& rt, SharedState& s, const WordFile& file, const std::function<bool()>& brokenOff,
                  bool checkAfterFirstWords);

// The placeholder rule: a leading "~" is dropped, then every "`" becomes a comma and
// every further "~" a double quote. Entries without the leading "~" are unchanged.
std::string decodePlaceholders(const std::string& entry);

// Word file name of a category ("ALP.TT" ...), "" for 0.
const char* categoryFile(int category);
// "Alphabet Keys" ... and "none" for 0.
const char* categoryName(int category);

}  // namespace vk
