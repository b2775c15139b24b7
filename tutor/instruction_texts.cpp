// The instruction texts of the lessons and drills, one line per screen row. Each
// paragraph opens with five blanks, the alphabet lesson 5 text with four.
#include <array>
#include <string_view>

#include "common/shared_state.hpp"
#include "tutor/instructions.hpp"

namespace vk::tutor {

namespace {

using Line = std::string_view;

constexpr std::array<Line, 7> kAlphabetPresentation{
    "     Place the four fingers of your left hand lightly on the A S D F keys",
    "and the four fingers of your right hand on the J K L ; keys.  Let both",
    "thumbs rest just above the SPACEBAR.  These eight keys are your home keys.",
    "     Type each letter that appears above the blinking cursor, and press",
    "the SPACEBAR once after every group of letters.  Keep your eyes on the",
    "screen, not on your fingers.  When your speed and accuracy are good",
    "enough, the program moves you on to the next lesson automatically.",
};

constexpr std::array<Line, 6> kAlphabetLesson5{
    "    Keep your fingers lightly on the home keys A S D F and J K L ; as you",
    "learn each new letter.  Every new key is reached from a home key by the",
    "same finger, and the finger goes straight back home after each stroke.",
    "    In this lesson the finger that rests on the D key also types the E.",
    "Reach up and a little to the left with your left middle finger, tap E,",
    "and return the finger to D.  The other fingers stay where they are.",
};

constexpr std::array<Line, 10> kAlphabetPractice{
    "     These exercises give you additional practice as you learn each new",
    "letter.  Type the words in the box just as they are shown.  At the end",
    "of a line you may press RETURN, or simply keep typing: the program moves",
    "on to the next line for you automatically.",
    "     If you strike a wrong key, press BACKSPACE with the little finger of",
    "your right hand and type the correct key.  Fixing a mistake at once is a",
    "good habit for all your work at a computer.",
    "     After each exercise the graph below shows how your speed and",
    "accuracy on every key compare with those of an expert typist.  Try to",
    "raise the bars a little with every exercise you type.",
};

constexpr std::array<Line, 9> kAlphabetDrills{
    "     These Prescription Drills are created by the computer to give you the",
    "practice you need most.  The program follows every key you type and",
    "builds each new drill around the letters that still slow you down.",
    "     The drill box works like a word processor: a word that does not fit",
    "moves to the next line by itself, and BACKSPACE erases a mistake so that",
    "you can type the correct key.",
    "     The bars of the graph show how close you are to the 100% level on",
    "each key.  Keep practicing until every bar reaches the top; the drills",
    "change as you improve.",
};

constexpr std::array<Line, 7> kPunctuationPresentation{
    "     You should already know the alphabet keys before beginning these",
    "lessons.  Punctuation adds the skills you need for letters, reports and",
    "word processing.  Each capital is typed with the Shift key of the other",
    "hand, so that one hand holds Shift down while the other strikes the key.",
    "     Leave the Caps Lock key off: with it on, your letters come out in",
    "the wrong case and count as errors.  Take care not to strike the PrtScn",
    "key beside the right Shift key, which can send the screen to the printer.",
};

constexpr std::array<Line, 5> kPunctuationLesson7{
    "     Some keys are used in typing two different characters.  In this",
    "lesson the apostrophe key, just right of the ; key, also types the",
    "quotation mark (\").  Hold down the left Shift key and strike it.",
    "     Whenever a key shows two characters, Shift types the upper one and",
    "the key alone types the lower one.",
};

constexpr std::array<Line, 4> kPunctuationPractice{
    "     It is important to rest your fingers on the A S D F and J K L ; keys",
    "while you type.  Reach for each punctuation mark with one finger only,",
    "and let the other fingers stay on their home keys.",
    "     Bring the finger back home as soon as the mark is typed.",
};

constexpr std::array<Line, 5> kPunctuationLesson3Practice{
    "     After typing a complete sentence, press the spacebar twice.  A",
    "period, question mark or exclamation mark that ends a sentence is",
    "followed by two blanks before the next sentence begins.",
    "     Copy each sample exactly as it is shown, with every capital, every",
    "mark and every blank in its place.",
};

constexpr std::array<Line, 10> kPunctuationDrills{
    "     These interactive exercises will add general composition and word",
    "processing skills to your typing.  The AI Module follows every key you",
    "type and picks examples with the punctuation marks, Shift keys and",
    "combinations of keys that you most need to practice.",
    "     Remember to type two blanks after the final mark of a sentence.  A",
    "word that does not fit moves to the next line by itself, so you need not",
    "press RETURN at the end of a line.",
    "     When you make a mistake, press BACKSPACE and type the correct key.",
    "Accurate copy comes first; your speed will grow as you keep practicing",
    "with these drills.",
};

constexpr std::array<Line, 7> kNumberPresentation{
    "     These lessons will train you to type the numbers on the top row of",
    "the keyboard by touch.  Do not use the numeric keypad at the right for",
    "these lessons; the top row is what you need for everyday typing.",
    "     Each lesson begins with the new number typed together with its home",
    "key, such as f4f for the number 4.  Reach up from the home key with the",
    "same finger, strike the number and come straight back, while the other",
    "fingers stay resting on their home keys.",
};

constexpr std::array<Line, 10> kNumberPractice{
    "     You will now practice typing the number key you have just learned in",
    "groups of numbers.  At the end of each line, type a blank or press",
    "RETURN to go on to the next line.",
    "     When the exercise is finished, the program evaluates your speed and",
    "accuracy and shows them with the graph of the number keys.  Each bar",
    "tells you how well you type that number compared with an expert.",
    "     As soon as your results are good enough, the program advances you",
    "to the next number automatically.  Until then the exercise comes again",
    "with new groups of numbers, so take your time and aim for accuracy",
    "first.",
};

constexpr std::array<Line, 10> kNumberDrills{
    "     This interactive drill will help you gain accuracy and speed on all",
    "ten number keys.  The program monitors every number you type and adjusts",
    "each new drill to give more practice on the keys that need it.",
    "     You may stop at any time: press Esc to pause, and you can return to",
    "the menu, where the Number Keys report shows your results so far.",
    "Pausing a lesson this way does not hurt your scores.",
    "     Type with an even rhythm rather than in bursts.  Steady, accurate",
    "strokes build speed faster than rushing does, and each drill you finish",
    "brings the bars of the graph closer to the expert's level.  Come back to",
    "these drills often to keep your number skills sharp.",
};

constexpr std::array<Line, 7> kSymbolsPresentation{
    "     The symbols used for mathematics, programming, and standard typing",
    "are not always in the same places on a typewriter and on a computer",
    "keyboard.  These lessons teach you where they are on the computer.",
    "     Most symbols are typed with a Shift key.  Keep Caps Lock off, since",
    "it does not shift the number row and only leads to errors.  Be careful",
    "not to strike the PrtScn key beside the right Shift key, which can send",
    "the screen to the printer.",
};

constexpr std::array<Line, 10> kSymbolsPractice{
    "     Continue with the symbols exercise in the double-line display.  When",
    "you reach the end of a line, keep typing and the program wraps to the",
    "next line for you, or press RETURN if you prefer.",
    "     Take care with the = key: it sits right next to BACKSPACE, and a",
    "small slip of the little finger erases a character instead of typing",
    "one.  Reach for it deliberately and check the screen.",
    "     The pairs ( ), < >, [ ] and { } are learned together.  Each pair",
    "shares one lesson and one line of the graph, since the opening and",
    "closing marks of a pair are nearly always typed together.  Practice",
    "them as a pair until both feel natural.",
};

constexpr std::array<Line, 10> kSymbolsDrills{
    "     You can quickly build accuracy and speed on all the symbols keys with",
    "these drills.  The AI Module watches how you type each symbol and finds",
    "the keys and combinations of keys that you are still unsure of.",
    "     Every new drill is built around those keys, so your practice time",
    "goes where it helps you most.  As you improve, the drills move on to",
    "other symbols.",
    "     The graph below shows your performance on each symbol key compared",
    "with an expert typist.  A short bar marks a key that needs more work; a",
    "tall bar shows a key you have mastered.  Try to bring every bar up to",
    "the same height.",
};

template <size_t N>
InstructionText text(int firstRow, const std::array<Line, N>& lines) {
    return {firstRow, lines};
}

InstructionText alphabetText(int boxMode, int lesson) {
    if (boxMode == kKeyPresentation)
        return lesson == 5 ? text(17, kAlphabetLesson5) : text(17, kAlphabetPresentation);
    if (boxMode == kLessonPractice) return text(14, kAlphabetPractice);
    return text(14, kAlphabetDrills);
}

InstructionText punctuationText(int boxMode, int lesson) {
    if (boxMode == kKeyPresentation)
        return lesson == 7 ? text(17, kPunctuationLesson7) : text(17, kPunctuationPresentation);
    if (boxMode == kLessonPractice)
        return lesson == 3 ? text(14, kPunctuationLesson3Practice) : text(14, kPunctuationPractice);
    return text(14, kPunctuationDrills);
}

InstructionText numberText(int boxMode) {
    if (boxMode == kKeyPresentation) return text(17, kNumberPresentation);
    if (boxMode == kLessonPractice) return text(14, kNumberPractice);
    return text(14, kNumberDrills);
}

InstructionText symbolsText(int boxMode) {
    if (boxMode == kKeyPresentation) return text(17, kSymbolsPresentation);
    if (boxMode == kLessonPractice) return text(14, kSymbolsPractice);
    return text(14, kSymbolsDrills);
}

}  // namespace

InstructionText instructionText(int category, int boxMode, int lesson) {
    if (boxMode < kKeyPresentation || boxMode > kDrills) return {};
    switch (category) {
        case kAlphabet: return alphabetText(boxMode, lesson);
        case kPunctuation: return punctuationText(boxMode, lesson);
        case kNumberKeys: return numberText(boxMode);
        case kSymbols: return symbolsText(boxMode);
        default: return {};
    }
}

}  // namespace vk::tutor
