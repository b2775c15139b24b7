// Text of the introduction pages.
#include "intro/intro_pages.hpp"

namespace vk::intro {

const std::vector<IntroPage>& introPages() {
    static const std::vector<IntroPage> pages{
        {"Welcome",
         {{6, 5, "     This trainer teaches you to type by touch: your eyes stay on the"},
          {7, 5, "text, your fingers find the keys by themselves.  It follows every key"},
          {8, 5, "you type and compares your speed and accuracy with a built-in expert"},
          {9, 5, "typist.  The better you know a key, the higher its bar in the graphs."},
          {11, 5, "     Everything is done with a few keys:"},
          {13, 5, "       1 to 6      choose from a menu"},
          {14, 5, "       Esc         pause a lesson, or go back one screen"},
          {15, 5, "       F1          help on the screen you are on (or Alt-1)"},
          {16, 5, "       F2          jump ahead to the next step (or Alt-2)"},
          {17, 5, "       BACKSPACE   correct the last key you typed"},
          {19, 5, "     Press the SPACEBAR to turn the page, Esc to return to the menu."}}},
        {"The Typing Trainer",
         {{6, 5, "     The Typing Trainer holds four courses: the alphabet keys, the"},
          {7, 5, "punctuation marks with the Shift keys, the number row and the symbols."},
          {8, 5, "Each course is a chain of short lessons.  A lesson first presents its"},
          {9, 5, "new key on one line, with a keyboard picture that shows where the key"},
          {10, 5, "is and which finger types it.  Then two lines of practice follow."},
          {12, 5, "     You move on to the next lesson when your accuracy and speed are"},
          {13, 5, "good enough.  The demands fall a little with every attempt, so steady"},
          {14, 5, "work always brings you forward.  Your place in every course is kept."},
          {16, 5, "     When a course is done, the Prescription Drills take over: the"},
          {17, 5, "trainer finds the keys you are least sure of and builds exercises"},
          {18, 5, "around them, drill after drill, as long as you like."}}},
        {"Good habits",
         {{6, 5, "     Rest your fingers lightly on the home keys A S D F and J K L ;"},
          {7, 5, "and return to them after every reach.  Look at the screen, not at your"},
          {8, 5, "hands.  Type at an even pace: accuracy first, speed will follow."},
          {10, 5, "     When you make a mistake, the wrong key is shown in reverse video."},
          {11, 5, "Correct it with BACKSPACE, or simply go on.  At the end of a line the"},
          {12, 5, "text wraps by itself when you type the blank after the last word; in"},
          {13, 5, "sentences type two blanks after the final mark."},
          {15, 5, "     Press Esc at any time in an exercise to pause it.  The time of"},
          {16, 5, "the pause does not count against your speed."}}},
        {"Game, tester and reports",
         {{6, 5, "     Keys-GO! is a fast game: words fall down the screen and you type"},
          {7, 5, "them away before they land.  It uses the keys of the course you chose."},
          {9, 5, "     The Typing Tester times you on standard paragraphs and on texts"},
          {10, 5, "made from your lessons, and keeps your best results."},
          {12, 5, "     The Reports Menu shows your progress: speeds, lessons and drills"},
          {13, 5, "completed, and which keys you have learned fast, medium or slow."},
          {15, 5, "     Your progress is saved in your history file when you leave the"},
          {16, 5, "main menu with Esc, if you gave your name at the start."}}},
    };
    return pages;
}

const IntroPage& introHelp() {
    static const IntroPage help{
        "Keys of the introduction",
        {{6, 5, "     These keys turn the pages of the introduction:"},
         {8, 5, "       SPACEBAR    the next page; on the last page, back to the menu"},
         {9, 5, "       Return      the same as the SPACEBAR"},
         {10, 5, "       Right, Down the next page"},
         {11, 5, "       Left, Up    the page before"},
         {12, 5, "       F1          this help, and F1 again back to the page"},
         {13, 5, "       Esc         back to the main menu"},
         {15, 5, "     Any other key only beeps."}}};
    return help;
}

}  // namespace vk::intro
