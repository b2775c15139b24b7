// The terminal console: shows the screen model through ncursesw, reads keys through
// the shared key decoder, keeps a monotonic clock that stops while the program is
// held (terminal too small, suspended), and puts the terminal back on every way out.
#include "platform/terminal_console.hpp"

#define NCURSES_NOMACROS
#include <curses.h>

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/key_decoder.hpp"
#include "platform/terminal_colors.hpp"
#include "platform/terminal_glyphs.hpp"
#include "platform/terminal_signals.hpp"

namespace vk {
namespace {

// ncurses itself waits this long after an Esc for the rest of a sequence; what it
// hands over after that is already complete, so the decoder needs little more.
constexpr int kLibraryEscDelayMs = 25;
constexpr double kDecoderEscTimeout = 0.010;
constexpr std::string_view kBlockCursor = "\033[2 q";
constexpr std::string_view kUnderlineCursor = "\033[4 q";
constexpr std::string_view kDefaultCursor = "\033[0 q";

double monotonicNow() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct NamedKey {
    int curses;
    TermKey key;
};

const std::vector<NamedKey>& namedKeys() {
    static const std::vector<NamedKey> keys{
        {KEY_F(1), TermKey::F1}, {KEY_F(2), TermKey::F2}, {KEY_F(3), TermKey::F3},
        {KEY_F(4), TermKey::F4}, {KEY_F(5), TermKey::F5}, {KEY_F(6), TermKey::F6},
        {KEY_F(7), TermKey::F7}, {KEY_F(8), TermKey::F8}, {KEY_F(9), TermKey::F9},
        {KEY_F(10), TermKey::F10}, {KEY_F(11), TermKey::F11}, {KEY_F(12), TermKey::F12},
        {KEY_BACKSPACE, TermKey::Backspace}, {KEY_ENTER, TermKey::Enter},
        {KEY_LEFT, TermKey::Left}, {KEY_RIGHT, TermKey::Right},
        {KEY_UP, TermKey::Up}, {KEY_DOWN, TermKey::Down},
        {KEY_HOME, TermKey::Home}, {KEY_END, TermKey::End},
        {KEY_PPAGE, TermKey::PageUp}, {KEY_NPAGE, TermKey::PageDown},
        {KEY_IC, TermKey::Insert}, {KEY_DC, TermKey::Delete}, {KEY_BTAB, TermKey::BackTab},
    };
    return keys;
}

std::optional<TermKey> termKeyOf(int curses) {
    for (const NamedKey& k : namedKeys())
        if (k.curses == curses) return k.key;
    return std::nullopt;
}

// Forms of F1, F2 and the arrows that the current terminal description may lack; it
// also covers the ESC [ forms a terminal sends when keypad mode was lost (after fg).
void defineExtraKeys() {
    static const struct {
        const char* sequence;
        int key;
    } extra[] = {
        {"\033OP", KEY_F(1)}, {"\033[[A", KEY_F(1)}, {"\033[11~", KEY_F(1)},
        {"\033OQ", KEY_F(2)}, {"\033[[B", KEY_F(2)}, {"\033[12~", KEY_F(2)},
        {"\033OD", KEY_LEFT}, {"\033[D", KEY_LEFT}, {"\033OC", KEY_RIGHT}, {"\033[C", KEY_RIGHT},
        {"\033OA", KEY_UP}, {"\033[A", KEY_UP}, {"\033OB", KEY_DOWN}, {"\033[B", KEY_DOWN},
    };
    for (const auto& e : extra) define_key(e.sequence, e.key);
}

// A terminfo string without its padding marks ("$<5>"), fit for a raw write().
std::string capability(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    std::string out;
    for (const char* p = s; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            while (*p && *p != '>') ++p;
            if (!*p) break;
            continue;
        }
        out += *p;
    }
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool knowsCursorShapes(std::string_view term) {
    if (!capability("Ss").empty()) return true;
    for (const char* family : {"xterm", "screen", "tmux", "rxvt", "vte", "gnome", "konsole", "alacritty",
                               "kitty", "foot", "st-"})
        if (startsWith(term, family)) return true;
    return false;
}

// VTE answers to "xterm" but has the 16 colours; bold there is bright only on request.
std::string terminalName() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') throw std::runtime_error("TERM is not set");
    std::string name = term;
    if (std::getenv("VTE_VERSION") != nullptr && name == "xterm") name = "xterm-256color";
    return name;
}

std::vector<std::string> wrapWords(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text.find(' ', i);
        const std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

struct TerminalConsole::State {
    SCREEN* term = nullptr;
    bool active = false;
    bool unicode = false;
    bool shapes = false;
    ColorTable colors{0, 0};
    KeyDecoder decoder{kDecoderEscTimeout};
    TerminalSignals signals;
    termios shellModes{};
    Screen* last = nullptr;
    bool drawnOnce = false;
    bool small = false;
    bool hungUp = false;
    int endingSignal = 0;
    int shownVisible = -1;
    int shownBlock = -1;
    CursorState shownCursor{};
    // The clock: monotonic seconds less the time the program was held.
    double monoStart = 0;
    double held = 0;
    double holdStart = 0;
    int holdDepth = 0;
    double wallStart = 0;

    void open();
    void setUpColors();
    std::string resetText(std::string_view term) const;
    void drawRow(const Screen& screen, int row);
    void placeCursor(const CursorState& cursor);
    void redrawAll();
    void showNotice();
    void drain(bool keepKeys);
    void onResize();
    void checkSignals();
    bool pollInput(double seconds);
    void hold();
    void suspend();
    void beginHold();
    void endHold();
    void close();
};

void TerminalConsole::State::open() {
    std::setlocale(LC_ALL, "");
    unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("standard input and output must be a terminal");
    tcgetattr(STDIN_FILENO, &shellModes);
    std::string name = terminalName();
    term = newterm(name.c_str(), stdout, stdin);
    if (term == nullptr && name != std::getenv("TERM")) {
        name = std::getenv("TERM");
        term = newterm(name.c_str(), stdout, stdin);
    }
    if (term == nullptr) throw std::runtime_error("unknown terminal type " + name);
    set_term(term);
    active = true;
    cbreak();  // Ctrl-C stays SIGINT and Ctrl-Z suspends
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);  // reads never block: waits happen in pollInput
    set_escdelay(kLibraryEscDelayMs);
    defineExtraKeys();
    setUpColors();
    shapes = knowsCursorShapes(name);
    curs_set(0);
    shownVisible = 0;
    leaveok(stdscr, TRUE);
    signals.install(resetText(name), shellModes);

    monoStart = monotonicNow();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    wallStart = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(ts.tv_nsec) * 1e-9;

    small = LINES < kRows || COLS < kCols;
    if (small) showNotice();
}

void TerminalConsole::State::setUpColors() {
    if (has_colors()) {
        start_color();
        colors = ColorTable(COLORS, COLOR_PAIRS);
        for (const PairColors& p : colors.pairs()) init_pair(p.pair, p.fg, p.bg);
    }
    // Past column 80 and row 25 the terminal is plain black too.
    wbkgdset(stdscr, ' ' | static_cast<chtype>(COLOR_PAIR(colors.look(7).pair)));
}

// What a crash writes before the process dies: keypad off, plain colours, the
// cursor back, the user's screen back.
std::string TerminalConsole::State::resetText(std::string_view name) const {
    std::string text = capability("rmkx") + capability("sgr0") + capability("op") + capability("cnorm") +
                       capability("rmcup");
    if (knowsCursorShapes(name)) text += kDefaultCursor;
    return text;
}

void TerminalConsole::State::drawRow(const Screen& screen, int row) {
    cchar_t line[kCols];
    for (int c = 1; c <= kCols; ++c) {
        const Cell& cell = screen.cell(row, c);
        const CellLook look = colors.look(cell.attr);
        const wchar_t text[2] = {look.blank ? L' ' : static_cast<wchar_t>(glyphFor(cell.ch, unicode)), L'\0'};
        attr_t attrs = A_NORMAL;
        if (look.bold) attrs |= A_BOLD;
        if (look.reverse) attrs |= A_REVERSE;
        setcchar(&line[c - 1], text, attrs, look.pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, row - 1, 0, line, kCols);
}

// An invisible cursor is left wherever drawing ended, which saves the cursor moves.
void TerminalConsole::State::placeCursor(const CursorState& cursor) {
    shownCursor = cursor;
    if (cursor.visible) {
        leaveok(stdscr, FALSE);
        wmove(stdscr, cursor.row - 1, cursor.col - 1);
    } else {
        leaveok(stdscr, TRUE);
    }
    const int visible = cursor.visible ? 1 : 0;
    if (visible != shownVisible) {
        curs_set(visible);
        shownVisible = visible;
    }
    const int block = cursor.block ? 1 : 0;
    if (shapes && cursor.visible && block != shownBlock) {
        putp(std::string(block ? kBlockCursor : kUnderlineCursor).c_str());
        shownBlock = block;
    }
}

void TerminalConsole::State::redrawAll() {
    if (!active || small) return;
    werase(stdscr);
    shownBlock = -1;
    if (last != nullptr) {
        for (int r = 1; r <= kRows; ++r) drawRow(*last, r);
        placeCursor(last->cursor());
        last->markShown();
    }
    clearok(curscr, TRUE);
    wrefresh(stdscr);
}

void TerminalConsole::State::showNotice() {
    werase(stdscr);
    const std::vector<std::string> sentences{
        "The terminal is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
        "Velmora Keyboard Trainer needs at least 80 x 25.",
        "Please make the window larger:",
        "the trainer waits, with its clock stopped, until it fits.",
    };
    std::vector<std::string> lines;
    for (const std::string& sentence : sentences)
        for (std::string& line : wrapWords(sentence, COLS)) lines.push_back(std::move(line));
    const int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
    wattrset(stdscr, static_cast<int>(COLOR_PAIR(colors.look(15).pair) | (colors.sixteen() ? 0 : A_BOLD)));
    for (size_t i = 0; i < lines.size() && top + static_cast<int>(i) < LINES; ++i)
        mvwaddnstr(stdscr, top + static_cast<int>(i), 0, lines[i].c_str(), COLS);
    wattrset(stdscr, A_NORMAL);
    curs_set(0);
    shownVisible = 0;
    leaveok(stdscr, TRUE);
    wrefresh(stdscr);
}

// Moves everything the terminal library holds into the decoder; a held program
// drops what was typed meanwhile.
void TerminalConsole::State::drain(bool keepKeys) {
    for (;;) {
        wint_t ch = 0;
        const int r = wget_wch(stdscr, &ch);
        if (r == ERR) break;
        const double now = monotonicNow();
        if (r == KEY_CODE_YES) {
            if (ch == KEY_RESIZE) {
                onResize();
            } else if (const auto key = termKeyOf(static_cast<int>(ch)); key && keepKeys) {
                decoder.feedKey(*key, now);
            }
        } else if (keepKeys) {
            decoder.feedChar(static_cast<char32_t>(ch), now);
        }
    }
}

void TerminalConsole::State::onResize() {
    small = LINES < kRows || COLS < kCols;
    if (small) showNotice();
    else redrawAll();
}

void TerminalConsole::State::checkSignals() {
    int sig = signals.takeEndSignal();
    if (sig == 0 && hungUp) sig = SIGHUP;
    if (sig != 0 && endingSignal == 0) {
        endingSignal = sig;
        throw SignalExit{sig};
    }
    if (signals.takeSuspend()) suspend();
}

// Sleeps until input, a signal or the timeout; false when the terminal is gone.
bool TerminalConsole::State::pollInput(double seconds) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    timespec ts{};
    timespec* timeout = nullptr;
    if (std::isfinite(seconds)) {
        const double s = seconds > 0 ? seconds : 0;
        ts.tv_sec = static_cast<time_t>(s);
        ts.tv_nsec = static_cast<long>((s - static_cast<double>(ts.tv_sec)) * 1e9);
        timeout = &ts;
    }
    const int r = ppoll(&fd, 1, timeout, &signals.waitMask());
    if (r > 0 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) hungUp = true;
    return !hungUp;
}

void TerminalConsole::State::beginHold() {
    if (holdDepth++ == 0) holdStart = monotonicNow();
}

void TerminalConsole::State::endHold() {
    if (--holdDepth == 0) held += monotonicNow() - holdStart;
}

// The program waits here, its clock stopped, until the terminal is large enough.
void TerminalConsole::State::hold() {
    struct Guard {
        State& s;
        ~Guard() { s.endHold(); }
    };
    beginHold();
    Guard guard{*this};
    showNotice();
    while (small) {
        pollInput(kForever);
        checkSignals();
        drain(false);
    }
    decoder.clear();
}

void TerminalConsole::State::suspend() {
    beginHold();
    keypad(stdscr, FALSE);
    endwin();
    if (shapes) {
        const ssize_t ignored = write(STDOUT_FILENO, kDefaultCursor.data(), kDefaultCursor.size());
        (void)ignored;
    }
    signals.stopProcess();
    keypad(stdscr, TRUE);
    endHold();
    small = LINES < kRows || COLS < kCols;
    if (small) showNotice();
    else redrawAll();
}

void TerminalConsole::State::close() {
    if (!active) return;
    active = false;
    keypad(stdscr, FALSE);
    endwin();
    if (shapes) {
        const ssize_t ignored = write(STDOUT_FILENO, kDefaultCursor.data(), kDefaultCursor.size());
        (void)ignored;
    }
    signals.uninstall();
    delscreen(term);
    term = nullptr;
}

TerminalConsole::TerminalConsole() : state_(std::make_unique<State>()) {
    try {
        state_->open();
    } catch (...) {
        state_->close();
        throw;
    }
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::present(Screen& screen) {
    State& s = *state_;
    s.last = &screen;
    if (!s.active || s.small) return;
    if (!s.drawnOnce) {
        s.drawnOnce = true;
        s.redrawAll();
        return;
    }
    // An idle program waits once a tick: a wake-up with nothing new costs no output
    // and no work in the terminal library.
    const CursorState& cursor = screen.cursor();
    const bool cursorSame = cursor.visible == s.shownCursor.visible &&
                            (!cursor.visible || cursor == s.shownCursor);
    if (!screen.anyDirty() && cursorSame) return;
    for (int r = 1; r <= kRows; ++r)
        if (screen.rowDirty(r)) s.drawRow(screen, r);
    s.placeCursor(screen.cursor());
    wrefresh(stdscr);
    screen.markShown();
}

int TerminalConsole::readKey() {
    State& s = *state_;
    if (!s.active) return kNoKey;
    s.checkSignals();
    s.drain(true);
    return s.decoder.next(monotonicNow());
}

void TerminalConsole::waitInput(double seconds, bool) {
    State& s = *state_;
    // Once the system is ending nothing may block any more.
    if (!s.active || s.endingSignal != 0) return;
    s.checkSignals();
    s.drain(true);
    if (s.decoder.hasKey()) return;
    if (s.small) {
        s.hold();
        return;
    }
    double timeout = seconds;
    if (s.decoder.pending()) timeout = std::min(timeout, s.decoder.deadline() - monotonicNow() + 0.0005);
    s.pollInput(timeout);
    s.checkSignals();
}

double TerminalConsole::elapsed() {
    const State& s = *state_;
    const double now = s.holdDepth > 0 ? s.holdStart : monotonicNow();
    return now - s.monoStart - s.held;
}

double TerminalConsole::startSecondsSinceMidnight() { return state_->wallStart; }

std::string TerminalConsole::date() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

void TerminalConsole::restore() { state_->close(); }

int TerminalConsole::endingSignal() const { return state_->endingSignal; }

}  // namespace vk
