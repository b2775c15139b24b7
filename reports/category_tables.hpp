// The names CHARTS gives the keys of each category in its reports.
#pragma once
#include <string>

namespace vk::reports {

// Key k (1 to the category's key count) of category c: capital letters, the
// punctuation names with the two Shift keys, digits, the symbols with their pairs.
std::string keyName(int c, int k);

}  // namespace vk::reports
