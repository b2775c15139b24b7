// The instruction texts of the lessons and drills at their screen rows. Each
// paragraph opens with five blanks, the alphabet lesson 5 text with four.
#include "common/shared_state.hpp"
#include "tutor/instructions.hpp"

namespace vk::tutor {

namespace {

// Instruction texts stand in the help band from column 4.
constexpr int kTextColumn = 4;

constexpr ScreenText kAlphabetPresentation[] = {
    {17, kTextColumn, "     Place the four fingers of your left hand lightly on the A S D F keys"},
    {18, kTextColumn, "and the four fingers of your right hand on the J K L ; keys.  Let both"},
    {19, kTextColumn, "thumbs rest just above the SPACEBAR.  These eight keys are your home keys."},
    {20, kTextColumn, "     Type each letter that appears above the blinking cursor, and press"},
    {21, kTextColumn, "the SPACEBAR once after every group of letters.  Keep your eyes on the"},
    {22, kTextColumn, "screen, not on your fingers.  When your speed and accuracy are good"},
    {23, kTextColumn, "enough, the program moves you on to the next lesson automatically."},
};

constexpr ScreenText kAlphabetLesson5[] = {
    {17, kTextColumn, "    Keep your fingers lightly on the home keys A S D F and J K L ; as you"},
    {18, kTextColumn, "learn each new letter.  Every new key is reached from a home key by the"},
    {19, kTextColumn, "same finger, and the finger goes straight back home after each stroke."},
    {20, kTextColumn, "    In this lesson the finger that rests on the D key also types the E."},
    {21, kTextColumn, "Reach up and a little to the left with your left middle finger, tap E,"},
    {22, kTextColumn, "and return the finger to D.  The other fingers stay where they are."},
};

constexpr ScreenText kAlphabetPractice[] = {
    {14, kTextColumn, "     These exercises give you additional practice as you learn each new"},
    {15, kTextColumn, "letter.  Type the words in the box just as they are shown.  At the end"},
    {16, kTextColumn, "of a line you may press RETURN, or simply keep typing: the program moves"},
    {17, kTextColumn, "on to the next line for you automatically."},
    {18, kTextColumn, "     If you strike a wrong key, press BACKSPACE with the little finger of"},
    {19, kTextColumn, "your right hand and type the correct key.  Fixing a mistake at once is a"},
    {20, kTextColumn, "good habit for all your work at a computer."},
    {21, kTextColumn, "     After each exercise the graph below shows how your speed and"},
    {22, kTextColumn, "accuracy on every key compare with those of an expert typist.  Try to"},
    {23, kTextColumn, "raise the bars a little with every exercise you type."},
};

constexpr ScreenText kAlphabetDrills[] = {
    {14, kTextColumn, "     These Prescription Drills are created by the computer to give you the"},
    {15, kTextColumn, "practice you need most.  The program follows every key you type and"},
    {16, kTextColumn, "builds each new drill around the letters that still slow you down."},
    {17, kTextColumn, "     The drill box works like a word processor: a word that does not fit"},
    {18, kTextColumn, "moves to the next line by itself, and BACKSPACE erases a mistake so that"},
    {19, kTextColumn, "you can type the correct key."},
    {20, kTextColumn, "     The bars of the graph show how close you are to the 100% level on"},
    {21, kTextColumn, "each key.  Keep practicing until every bar reaches the top; the drills"},
    {22, kTextColumn, "change as you improve."},
};

constexpr ScreenText kPunctuationPresentation[] = {
    {17, kTextColumn, "     You should already know the alphabet keys before beginning these"},
    {18, kTextColumn, "lessons.  Punctuation adds the skills you need for letters, reports and"},
    {19, kTextColumn, "word processing.  Each capital is typed with the Shift key of the other"},
    {20, kTextColumn, "hand, so that one hand holds Shift down while the other strikes the key."},
    {21, kTextColumn, "     Leave the Caps Lock key off: with it on, your letters come out in"},
    {22, kTextColumn, "the wrong case and count as errors.  Take care not to strike the PrtScn"},
    {23, kTextColumn, "key beside the right Shift key, which can send the screen to the printer."},
};

constexpr ScreenText kPunctuationLesson7[] = {
    {17, kTextColumn, "     Some keys are used in typing two different characters.  In this"},
    {18, kTextColumn, "lesson the apostrophe key, just right of the ; key, also types the"},
    {19, kTextColumn, "quotation mark (\").  Hold down the left Shift key and strike it."},
    {20, kTextColumn, "     Whenever a key shows two characters, Shift types the upper one and"},
    {21, kTextColumn, "the key alone types the lower one."},
};

constexpr ScreenText kPunctuationPractice[] = {
    {14, kTextColumn, "     It is important to rest your fingers on the A S D F and J K L ; keys"},
    {15, kTextColumn, "while you type.  Reach for each punctuation mark with one finger only,"},
    {16, kTextColumn, "and let the other fingers stay on their home keys."},
    {17, kTextColumn, "     Bring the finger back home as soon as the mark is typed."},
};

constexpr ScreenText kPunctuationLesson3Practice[] = {
    {14, kTextColumn, "     After typing a complete sentence, press the spacebar twice.  A"},
    {15, kTextColumn, "period, question mark or exclamation mark that ends a sentence is"},
    {16, kTextColumn, "followed by two blanks before the next sentence begins."},
    {17, kTextColumn, "     Copy each sample exactly as it is shown, with every capital, every"},
    {18, kTextColumn, "mark and every blank in its place."},
};

constexpr ScreenText kPunctuationDrills[] = {
    {14, kTextColumn, "     These interactive exercises will add general composition and word"},
    {15, kTextColumn, "processing skills to your typing.  The AI Module follows every key you"},
    {16, kTextColumn, "type and picks examples with the punctuation marks, Shift keys and"},
    {17, kTextColumn, "combinations of keys that you most need to practice."},
    {18, kTextColumn, "     Remember to type two blanks after the final mark of a sentence.  A"},
    {19, kTextColumn, "word that does not fit moves to the next line by itself, so you need not"},
    {20, kTextColumn, "press RETURN at the end of a line."},
    {21, kTextColumn, "     When you make a mistake, press BACKSPACE and type the correct key."},
    {22, kTextColumn, "Accurate copy comes first; your speed will grow as you keep practicing"},
    {23, kTextColumn, "with these drills."},
};

constexpr ScreenText kNumberPresentation[] = {
    {17, kTextColumn, "     These lessons will train you to type the numbers on the top row of"},
    {18, kTextColumn, "the keyboard by touch.  Do not use the numeric keypad at the right for"},
    {19, kTextColumn, "these lessons; the top row is what you need for everyday typing."},
    {20, kTextColumn, "     Each lesson begins with the new number typed together with its home"},
    {21, kTextColumn, "key, such as f4f for the number 4.  Reach up from the home key with the"},
    {22, kTextColumn, "same finger, strike the number and come straight back, while the other"},
    {23, kTextColumn, "fingers stay resting on their home keys."},
};

constexpr ScreenText kNumberPractice[] = {
    {14, kTextColumn, "     You will now practice typing the number key you have just learned in"},
    {15, kTextColumn, "groups of numbers.  At the end of each line, type a blank or press"},
    {16, kTextColumn, "RETURN to go on to the next line."},
    {17, kTextColumn, "     When the exercise is finished, the program evaluates your speed and"},
    {18, kTextColumn, "accuracy and shows them with the graph of the number keys.  Each bar"},
    {19, kTextColumn, "tells you how well you type that number compared with an expert."},
    {20, kTextColumn, "     As soon as your results are good enough, the program advances you"},
    {21, kTextColumn, "to the next number automatically.  Until then the exercise comes again"},
    {22, kTextColumn, "with new groups of numbers, so take your time and aim for accuracy"},
    {23, kTextColumn, "first."},
};

constexpr ScreenText kNumberDrills[] = {
    {14, kTextColumn, "     This interactive drill will help you gain accuracy and speed on all"},
    {15, kTextColumn, "ten number keys.  The program monitors every number you type and adjusts"},
    {16, kTextColumn, "each new drill to give more practice on the keys that need it."},
    {17, kTextColumn, "     You may stop at any time: press Esc to pause, and you can return to"},
    {18, kTextColumn, "the menu, where the Number Keys report shows your results so far."},
    {19, kTextColumn, "Pausing a lesson this way does not hurt your scores."},
    {20, kTextColumn, "     Type with an even rhythm rather than in bursts.  Steady, accurate"},
    {21, kTextColumn, "strokes build speed faster than rushing does, and each drill you finish"},
    {22, kTextColumn, "brings the bars of the graph closer to the expert's level.  Come back to"},
    {23, kTextColumn, "these drills often to keep your number skills sharp."},
};

constexpr ScreenText kSymbolsPresentation[] = {
    {17, kTextColumn, "     The symbols used for mathematics, programming, and standard typing"},
    {18, kTextColumn, "are not always in the same places on a typewriter and on a computer"},
    {19, kTextColumn, "keyboard.  These lessons teach you where they are on the computer."},
    {20, kTextColumn, "     Most symbols are typed with a Shift key.  Keep Caps Lock off, since"},
    {21, kTextColumn, "it does not shift the number row and only leads to errors.  Be careful"},
    {22, kTextColumn, "not to strike the PrtScn key beside the right Shift key, which can send"},
    {23, kTextColumn, "the screen to the printer."},
};

constexpr ScreenText kSymbolsPractice[] = {
    {14, kTextColumn, "     Continue with the symbols exercise in the double-line display.  When"},
    {15, kTextColumn, "you reach the end of a line, keep typing and the program wraps to the"},
    {16, kTextColumn, "next line for you, or press RETURN if you prefer."},
    {17, kTextColumn, "     Take care with the = key: it sits right next to BACKSPACE, and a"},
    {18, kTextColumn, "small slip of the little finger erases a character instead of typing"},
    {19, kTextColumn, "one.  Reach for it deliberately and check the screen."},
    {20, kTextColumn, "     The pairs ( ), < >, [ ] and { } are learned together.  Each pair"},
    {21, kTextColumn, "shares one lesson and one line of the graph, since the opening and"},
    {22, kTextColumn, "closing marks of a pair are nearly always typed together.  Practice"},
    {23, kTextColumn, "them as a pair until both feel natural."},
};

constexpr ScreenText kSymbolsDrills[] = {
    {14, kTextColumn, "     You can quickly build accuracy and speed on all the symbols keys with"},
    {15, kTextColumn, "these drills.  The AI Module watches how you type each symbol and finds"},
    {16, kTextColumn, "the keys and combinations of keys that you are still unsure of."},
    {17, kTextColumn, "     Every new drill is built around those keys, so your practice time"},
    {18, kTextColumn, "goes where it helps you most.  As you improve, the drills move on to"},
    {19, kTextColumn, "other symbols."},
    {20, kTextColumn, "     The graph below shows your performance on each symbol key compared"},
    {21, kTextColumn, "with an expert typist.  A short bar marks a key that needs more work; a"},
    {22, kTextColumn, "tall bar shows a key you have mastered.  Try to bring every bar up to"},
    {23, kTextColumn, "the same height."},
};

InstructionText alphabetText(int boxMode, int lesson) {
    if (boxMode == kKeyPresentation)
        return lesson == 5 ? InstructionText(kAlphabetLesson5) : InstructionText(kAlphabetPresentation);
    if (boxMode == kLessonPractice) return kAlphabetPractice;
    return kAlphabetDrills;
}

InstructionText punctuationText(int boxMode, int lesson) {
    if (boxMode == kKeyPresentation)
        return lesson == 7 ? InstructionText(kPunctuationLesson7) : InstructionText(kPunctuationPresentation);
    if (boxMode == kLessonPractice)
        return lesson == 3 ? InstructionText(kPunctuationLesson3Practice) : InstructionText(kPunctuationPractice);
    return kPunctuationDrills;
}

InstructionText numberText(int boxMode) {
    if (boxMode == kKeyPresentation) return kNumberPresentation;
    if (boxMode == kLessonPractice) return kNumberPractice;
    return kNumberDrills;
}

InstructionText symbolsText(int boxMode) {
    if (boxMode == kKeyPresentation) return kSymbolsPresentation;
    if (boxMode == kLessonPractice) return kSymbolsPractice;
    return kSymbolsDrills;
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
