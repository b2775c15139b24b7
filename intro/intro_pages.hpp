// The pages of the introduction.
#pragma once
#include <string_view>
#include <vector>

#include "common/screen_text.hpp"

namespace vk::intro {

struct IntroPage {
    std::string_view heading;
    std::vector<ScreenText> texts;  // inside the box: rows 6 to 22, at most 72 characters from column 5
};

const std::vector<IntroPage>& introPages();
// The keys of the introduction, shown over the page by F1.
const IntroPage& introHelp();

}  // namespace vk::intro
