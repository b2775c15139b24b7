// Bounds-checked access to the lesson table and word list, whose indexes come from files.
#include "common/shared_state.hpp"

namespace vk {

int lessonCell(const SharedState& s, int row, int col) {
    if (row < 0 || row >= static_cast<int>(s.lessonTable.size()) || col < 0 || col > 4) return 0;
    return s.lessonTable[row][col];
}

const std::string& wordAt(const SharedState& s, int index) {
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(s.wordList.size())) return empty;
    return s.wordList[index];
}

const std::string& keyEntry(const SharedState& s, int row) { return wordAt(s, lessonCell(s, row, 1)); }

}  // namespace vk
