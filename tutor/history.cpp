// HIST.TT, the user's name and progress: 361 lines, the name first, then shared
// progress slots 1-110 and shared flags slots 1-250. Reading never fails: whatever
// was read before a fault stays and the rest is made usable.
#include "tutor/history.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "common/keys.hpp"
#include "common/number_format.hpp"
#include "common/screen_routines.hpp"
#include "common/screen_text.hpp"
#include "common/tt_fields.hpp"
#include "tutor/tutor.hpp"

namespace vk::tutor {

namespace {

constexpr int kProgressSlots = 110;
constexpr int kFlagSlots = 250;
constexpr const char* kHistoryName = "HIST.TT";

void addLine(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

// A name as the entry could have given it, so that it is written back as it was
// read: the entry refuses commas and double quotes (a written comma would end the
// field), and an unquoted field loses the blanks around it. A quoted field may
// hold any of these, and a line end once quoted fields span lines.
std::string nameAsEntered(std::string_view field) {
    std::string name;
    for (const char c : field)
        if (c != ',' && c != '"' && c != '\r' && c != '\n') name += c;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.front())) name.erase(name.begin());
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    while (!name.empty() && blank(name.back())) name.pop_back();
    return name;
}

// Reads as far as the file goes; the line of the first missing or garbled field, or 0.
int readHistory(SharedState& s, FieldReader& reader) {
    const auto name = reader.text();
    if (!name) return 1;
    s.userName = nameAsEntered(*name);
    auto readSlots = [&reader](auto& table, int count) {
        for (int i = 1; i <= count; ++i) {
            const int line = reader.lineNumber();
            const auto v = reader.whole();
            if (!v) return line;
            table[static_cast<size_t>(i)] = *v;
        }
        return 0;
    };
    if (const int line = readSlots(s.progress, kProgressSlots)) return line;
    return readSlots(s.flags, kFlagSlots);
}

// A pointer outside its course, from a damaged file, is taken as the course's nearest
// end here, at the load, so that every screen (the status report first) agrees on it.
void makeUsable(SharedState& s) {
    if (s.userName.empty()) s.userName = "none";
    for (int c = 1; c <= 4; ++c) {
        const auto last = static_cast<int16_t>(kLessonsPerCategory[c] + 1);
        lessonPointer(s, c) = std::clamp(lessonPointer(s, c), int16_t{1}, last);
    }
}

void writeHistoryFile(Runtime& rt, const std::string& content) {
    const auto path = rt.homeFileForWriting(kHistoryName);
    try {
        rt.replaceFile(path, content);
    } catch (const FatalError& e) {
        // The runtime names the path and the system's reason; say which file it is.
        throw FatalError(e.file, std::string("the history file ") + e.what());
    }
}

constexpr ScreenText kEraseBox[] = {
    {5, 22, "              Warning..."},
    {7, 22, " Erasing the name from the disk also"},
    {8, 22, " removes this person's history file."},
    {10, 22, "1. Erase all records and history file"},
    {13, 22, "2. Do not erase name.  Return to menu."},
};

constexpr ScreenText kEraseHelp[] = {
    {19, 4, "     You should erase your name and history file only if you wish to"},
    {20, 4, "restart this program from the beginning or allow another person to use"},
    {21, 4, "this program.  Selecting (1) above sets the history file to zero,"},
    {22, 4, "allowing another name to be entered when the program starts."},
};

void drawEraseScreen(Runtime& rt, const SharedState& s) {
    rt.cls();
    drawHeader(rt, s, "Erase history file...");
    drawBox(rt, 3, 14, 42);
    drawTexts(rt, kEraseBox);
    rt.printAt(11, 22, "   for ");
    rt.printCodes(s.userName);
    rt.print(".");
    drawTexts(rt, kEraseHelp, 2, 0);
}

int erasePromptKey(Runtime& rt) {
    rt.printAt(15, 33, "select (1-2) ");
    rt.cursorVisible(true);
    rt.tone(300, 0);
    flushKeys(rt);
    return rt.waitKey();
}

void setFreshHistory(SharedState& s) {
    s.userName = "none";
    for (int i = 1; i <= kProgressSlots; ++i) s.progress[static_cast<size_t>(i)] = 0;
    for (int c = 1; c <= 4; ++c) lessonPointer(s, c) = 1;
    // Clearing every flag also clears the history-loaded and name-prompt slots and
    // turns the sound on, so the restart asks for a name again.
    for (int i = 1; i <= kFlagSlots; ++i) s.flags[static_cast<size_t>(i)] = 0;
}

}  // namespace

std::string historyText(const SharedState& s) {
    std::string out;
    addLine(out, s.userName);
    for (int i = 1; i <= kProgressSlots; ++i) addLine(out, numberText(s.progress[static_cast<size_t>(i)]));
    for (int i = 1; i <= kFlagSlots; ++i) addLine(out, numberText(s.flags[static_cast<size_t>(i)]));
    return out;
}

std::string freshHistoryText() {
    std::string out;
    addLine(out, "none");
    for (int i = 1; i <= 94; ++i) addLine(out, "");
    for (int i = 95; i <= 98; ++i) addLine(out, "1");
    for (int i = 99; i <= kProgressSlots; ++i) addLine(out, "");
    for (int i = 1; i <= kFlagSlots; ++i) addLine(out, "");
    return out;
}

void loadHistory(Tutor& t) {
    // A file that is there but cannot be read, or is read with a fault, is the user's
    // history all the same: the first save keeps it as HIST.TT.bad.
    const auto path = t.rt.homeFile(kHistoryName);
    const FileRead file = readFile(path);
    if (file.content && !file.content->empty()) {
        FieldReader reader(*file.content);
        if (const int line = readHistory(t.s, reader))
            t.rt.keepBeforeReplacing(path, "was cut short or damaged at line " + std::to_string(line), false);
    } else if (!file.content && !file.absent) {
        t.rt.keepBeforeReplacing(path, "could not be read (" + file.reason + ")", true);
    }
    makeUsable(t.s);
    // Nothing is in memory at a first start, whatever the file claims.
    t.s.flags[kLoadedCategorySlot] = 0;
    t.s.flags[kHistoryLoadedSlot] = 1;
}

void saveHistory(Tutor& t) {
    // Keys pressed while the history is written are dropped, as the file is built.
    // A signal meanwhile ends the system only once the file is written.
    std::optional<SignalExit> signal;
    try {
        for (int i = 0; i < kProgressSlots + kFlagSlots; ++i)
            if (t.rt.inkey() != 0) flushKeys(t.rt);
    } catch (const SignalExit& e) {
        signal = e;
    }
    writeHistoryFile(t.rt, historyText(t.s));
    if (signal) throw *signal;
}

TutorScreen eraseHistory(Tutor& t) {
    Runtime& rt = t.rt;
    drawEraseScreen(t.rt, t.s);
    for (;;) {
        const int key = erasePromptKey(rt);
        if (key == kKeyEsc) return TutorScreen::TrainerMenu;
        if (key == '1' || key == '2') {
            rt.locate(15, 47, false);
            rt.putCode(static_cast<uint8_t>(key));
            if (key == '2') return TutorScreen::TrainerMenu;
            break;
        }
        rt.locate(15, 33, false);
        rt.print(std::string(18, ' '));
        beepAndPause(rt, t.s, 0.3);
    }
    t.s.instructionShown = {};
    writeHistoryFile(rt, freshHistoryText());
    setFreshHistory(t.s);
    return TutorScreen::Startup;
}

void saveAtAbnormalEnd(SharedState& s, Runtime& rt) {
    if (s.flags[kHistoryLoadedSlot] != 1 || !hasName(s)) return;
    s.flags[kHistoryLoadedSlot] = 0;
    s.flags[kLoadedCategorySlot] = 0;
    writeHistoryFile(rt, historyText(s));
}

}  // namespace vk::tutor
