// The graduation screen's tunes, one per step as the screen builds up; entry 0 is
// unused so that tune n is tunes[n].
#pragma once
#include <array>
#include <string_view>

namespace vk::tutor {

inline constexpr std::array<std::string_view, 8> tunes{
    "",
    "L16 n3 n5 n4 n15 n1",
    "n3 p6 n3 p6 n2 n10 n4",
    "n1 n2 n1 n4 n9 n3",
    "n30",
    "n4 n3 p10 n4 n3 p10 n3 p10 n3 p10 n2 n5 n9",
    "n30 p10 n30",
    "n5 n9 p10 n4 p10 n9 n2",
};

}  // namespace vk::tutor
