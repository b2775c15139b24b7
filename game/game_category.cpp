#include "game/game_category.hpp"

#include <array>
#include <cstddef>

namespace vk::game {

namespace {

const std::array<GameCategory, 5> kTable{{
    {},
    {1, "1. Words using the alphabet keys", "Alphabet Keys", "ALP.TT", 23, 16, 7, 0.3f},
    {2, "2. Sentences and punctuation", "Punctuation", "PUN.TT", 11, 11, 0, 0.6f},
    {3, "3. Keyboard numbers", "Number Keys", "NUM.TT", 10, 6, 4, 0.6f},
    {4, "4. Math and programming symbols", "Symbols", "SYM.TT", 17, 17, 0, 1.0f},
}};

}  // namespace

const GameCategory& gameCategory(int category) {
    if (category < 1 || category > 4) return kTable[0];
    return kTable[static_cast<std::size_t>(category)];
}

}  // namespace vk::game
