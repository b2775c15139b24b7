// The pages of the introduction.
#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace vk::intro {

struct IntroPage {
    std::string_view heading;
    std::vector<std::string_view> lines;  // at most 17 lines of at most 72 characters
};

const std::vector<IntroPage>& introPages();
// The keys of the introduction, shown over the page by F1.
const IntroPage& introHelp();

}  // namespace vk::intro
