// Help lines of the Reports Menu and its reports. The menu's help sits below the
// menu box; a report's help below its frame, the tester card's one column further
// left, as on TEST's own card.
#include "reports/help_texts.hpp"

#include "common/tester_card.hpp"

#include <array>

namespace vk::reports {

namespace {

constexpr std::array<ScreenText, 7> kMenuHelp{{
    {17, 5, "     This menu is your easy access to the eight reports that are created"},
    {18, 5, "by the AI Module.  The number keys at the top of the keyboard are always"},
    {19, 5, "active in this section of the program and you can skip directly from one"},
    {20, 5, "report to another by typing its number.  ESCape returns to this menu."},
    {21, 5, "     The HELP key (F1) is active on all screens, giving you additional"},
    {22, 5, "information about each report.  To print any report on your printer,"},
    {23, 5, "press the SHIFT and print screen (PrtSc) keys."},
}};

constexpr std::array<ScreenText, 5> kStatusHelp{{
    {20, 5, "     The Status Report is an overview illustrating your progress in each"},
    {21, 5, "of the four areas of instruction.  Your best speed with no errors is the"},
    {22, 5, "highest figure obtained from either the lessons or the drills in each"},
    {23, 5, "category."},
    {24, 5, ""},
}};

constexpr std::array<ScreenText, 5> kGraphHelp{{
    {20, 5, "     The output of the AI Module is shown directly in this graph which"},
    {21, 5, "compares your skills with the internal model of an ideal or expert"},
    {22, 5, "typist.  This graph shows your actual efficiency for each key.  This"},
    {23, 5, "analysis incorporates speed, accuracy, keyboard positioning, and other"},
    {24, 5, "factors in a continuing evaluation of your performance."},
}};

constexpr std::array<ScreenText, 5> kAlphabetHelp{{
    {20, 5, "     This report shows the detailed analysis of your performance on all"},
    {21, 5, "the alphabet keys.  Your Best Performance scores for both lessons and"},
    {22, 5, "drills show your highest speed for the accuracy figures listed.  A"},
    {23, 5, "summary is included to show the alphabet keys that fall into each"},
    {24, 5, "learning category."},
}};

constexpr std::array<ScreenText, 5> kPunctuationHelp{{
    {20, 5, "     This report shows the detailed analysis of your performance on all  "},
    {21, 5, "the punctuation marks and the shift keys.  Your Best Performance scores"},
    {22, 5, "for both lessons and drills show your highest speed for the accuracy"},
    {23, 5, "figures listed.  A summary is included to show the punctuation keys that"},
    {24, 5, "fall into each learning category."},
}};

constexpr std::array<ScreenText, 5> kNumberKeysHelp{{
    {20, 5, "     This report shows the detailed analysis of your performance on all  "},
    {21, 5, "the number keys at the top of the keyboard.  Your Best Performance scores"},
    {22, 5, "for both lessons and drills show your highest speed for the accuracy"},
    {23, 5, "figures listed."},
    {24, 5, ""},
}};

constexpr std::array<ScreenText, 5> kSymbolsHelp{{
    {20, 5, "     This report shows the detailed analysis of your performance on all"},
    {21, 5, "the symbols.  Your Best Performance scores for both lessons and drills"},
    {22, 5, "show your highest speed for the accuracy figures listed."},
    {23, 5, " "},
    {24, 5, " "},
}};

constexpr std::array<ScreenText, 5> kGameCardHelp{{
    {20, 5, "     These are the all-time record scores for each category in the "},
    {21, 5, "Keys-GO! game, along with the last scores recorded.  The Last Game Played"},
    {22, 5, "scores will always show your current results and the Record High Scores"},
    {23, 5, "will advance automatically each time you reach a new level.  For maximum"},
    {24, 5, "score, type as many bonus words as you can in each round."},
}};

}  // namespace

std::span<const ScreenText> helpText(int reportNumber) {
    switch (reportNumber) {
        case 1: return kStatusHelp;
        case 2: return kGraphHelp;
        case 3: return kAlphabetHelp;
        case 4: return kPunctuationHelp;
        case 5: return kNumberKeysHelp;
        case 6: return kSymbolsHelp;
        case 7: return kGameCardHelp;
        case 8:
        case 9: return testerCardHelp();
        case kMenuScreen: return kMenuHelp;
        default: return {};
    }
}

}  // namespace vk::reports
