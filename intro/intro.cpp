// INTRO: pages turned with the SPACEBAR; Esc, or the last page, goes back to TUTOR.
#include "intro/intro.hpp"

#include <string>

#include "common/hand_over.hpp"
#include "common/screen_routines.hpp"
#include "common/screen_text.hpp"
#include "intro/intro_pages.hpp"

namespace vk::intro {
namespace {

void drawPage(Runtime& rt, const SharedState& s, size_t index) {
    const auto& pages = introPages();
    const IntroPage& page = pages[index];
    rt.color(15, 0);
    rt.cls();
    drawHeader(rt, s, "Introduction");
    drawBox(rt, 3, 20, 76);
    rt.printAt(4, 6, std::string(page.heading));
    drawTexts(rt, page.texts, 2, 0);
    const std::string footer = "Page " + std::to_string(index + 1) + " of " + std::to_string(pages.size()) +
                               ".  SPACEBAR: next page   Esc: back to the menu";
    rt.printAt(25, 40 - static_cast<int>(footer.size()) / 2, footer);
    rt.cursorVisible(false);
}

}  // namespace

Program runIntro(SharedState& s, Runtime& rt) {
    if (startedDirectly(s)) return Program::Tutor;
    const size_t count = introPages().size();
    size_t page = 0;
    drawPage(rt, s, page);
    for (;;) {
        const int key = rt.waitKey();
        if (key == kKeyEsc) break;
        if (key == ' ' || key == kKeyReturn || key == kKeyRight || key == kKeyDown) {
            if (++page == count) break;
            drawPage(rt, s, page);
        } else if ((key == kKeyLeft || key == kKeyUp) && page > 0) {
            drawPage(rt, s, --page);
        }
    }
    return handBackToTutor(rt);
}

}  // namespace vk::intro
