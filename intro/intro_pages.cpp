// Text of the introduction pages.
#include "intro/intro_pages.hpp"

namespace vk::intro {

const std::vector<IntroPage>& introPages() {
    static const std::vector<IntroPage> pages{
        {"Welcome",
         {"     This trainer teaches you to type by touch: your eyes stay on the",
          "text, your fingers find the keys by themselves.  It follows every key",
          "you type and compares your speed and accuracy with a built-in expert",
          "typist.  The better you know a key, the higher its bar in the graphs.",
          "",
          "     Everything is done with a few keys:",
          "",
          "       1 to 6      choose from a menu",
          "       Esc         pause a lesson, or go back one screen",
          "       F1          help on the screen you are on (or Alt-1)",
          "       F2          jump ahead to the next step (or Alt-2)",
          "       BACKSPACE   correct the last key you typed",
          "",
          "     Press the SPACEBAR to turn the page, Esc to return to the menu."}},
        {"The Typing Trainer",
         {"     The Typing Trainer holds four courses: the alphabet keys, the",
          "punctuation marks with the Shift keys, the number row and the symbols.",
          "Each course is a chain of short lessons.  A lesson first presents its",
          "new key on one line, with a keyboard picture that shows where the key",
          "is and which finger types it.  Then two lines of practice follow.",
          "",
          "     You move on to the next lesson when your accuracy and speed are",
          "good enough.  The demands fall a little with every attempt, so steady",
          "work always brings you forward.  Your place in every course is kept.",
          "",
          "     When a course is done, the Prescription Drills take over: the",
          "trainer finds the keys you are least sure of and builds exercises",
          "around them, drill after drill, as long as you like."}},
        {"Good habits",
         {"     Rest your fingers lightly on the home keys A S D F and J K L ;",
          "and return to them after every reach.  Look at the screen, not at your",
          "hands.  Type at an even pace: accuracy first, speed will follow.",
          "",
          "     When you make a mistake, the wrong key is shown in reverse video.",
          "Correct it with BACKSPACE, or simply go on.  At the end of a line the",
          "text wraps by itself when you type the blank after the last word; in",
          "sentences type two blanks after the final mark.",
          "",
          "     Press Esc at any time in an exercise to pause it.  The time of",
          "the pause does not count against your speed."}},
        {"Game, tester and reports",
         {"     Keys-GO! is a fast game: words fall down the screen and you type",
          "them away before they land.  It uses the keys of the course you chose.",
          "",
          "     The Typing Tester times you on standard paragraphs and on texts",
          "made from your lessons, and keeps your best results.",
          "",
          "     The Reports Menu shows your progress: speeds, lessons and drills",
          "completed, and which keys you have learned fast, medium or slow.",
          "",
          "     Your progress is saved in your history file when you leave the",
          "main menu with Esc, if you gave your name at the start."}},
    };
    return pages;
}

const IntroPage& introHelp() {
    static const IntroPage help{
        "Keys of the introduction",
        {"     These keys turn the pages of the introduction:",
         "",
         "       SPACEBAR    the next page; on the last page, back to the menu",
         "       Return      the same as the SPACEBAR",
         "       Right, Down the next page",
         "       Left, Up    the page before",
         "       F1          this help, and F1 again back to the page",
         "       Esc         back to the main menu",
         "",
         "     Any other key only beeps."}};
    return help;
}

}  // namespace vk::intro
