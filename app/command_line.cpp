// Command line parsing and the search for the data and user directories.
#include "app/command_line.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace vk {
namespace {

std::optional<Program> programNamed(const std::string& name) {
    if (name == "tutor") return Program::Tutor;
    if (name == "game") return Program::Game;
    if (name == "test") return Program::Tester;
    if (name == "charts") return Program::Reports;
    if (name == "intro") return Program::Intro;
    return std::nullopt;
}

uint64_t seedOf(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) throw UsageError("--seed needs a whole number, not '" + text + "'");
    return value;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        if (const size_t eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            inlineValue = option.substr(eq + 1);
            option.resize(eq);
        }
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
            return args[++i];
        };
        if (option == "--program") {
            const std::string name = value();
            const auto p = programNamed(name);
            if (!p) throw UsageError("unknown program '" + name + "' (tutor, game, test, charts or intro)");
            cl.start = *p;
        } else if (option == "--data") {
            cl.dataDir = value();
        } else if (option == "--home") {
            cl.homeDir = value();
        } else if (option == "--seed") {
            cl.seed = seedOf(value());
        } else if (option == "--no-audio" && !inlineValue) {
            cl.noAudio = true;
        } else if ((option == "--help" || option == "-h") && !inlineValue) {
            cl.help = true;
        } else if (option == "--version" && !inlineValue) {
            cl.version = true;
        } else {
            throw UsageError("unknown argument '" + args[i] + "'");
        }
    }
    return cl;
}

std::string usageText() {
    return "Usage: velmora [--program tutor|game|test|charts|intro] [--data DIR] [--home DIR]\n"
           "               [--no-audio] [--seed N] [--help] [--version]\n"
           "\n"
           "Velmora Keyboard Trainer: a touch-typing course, a typing game, a typing tester\n"
           "and progress reports, in a terminal of at least 80 x 25.\n"
           "\n"
           "  --program NAME  start with tutor (the default), game, test, charts or intro\n"
           "  --data DIR      read START.TT, the word files and the test texts from DIR\n"
           "                  (else $VELMORA_DATA, else the installed data, else ./data of\n"
           "                  the source tree)\n"
           "  --home DIR      keep the history file HIST.TT in DIR (else $VELMORA_HOME, else\n"
           "                  $XDG_DATA_HOME/velmora, else ~/.local/share/velmora)\n"
           "  --no-audio      make no sound; all timing stays the same\n"
           "  --seed N        start the random numbers from N, for repeatable runs\n"
           "  --help          show this text\n"
           "  --version       show the version\n"
           "\n"
           "Keys: F1 shows or hides help, F2 jumps ahead, Esc goes back one level.\n"
           "Where the terminal keeps F1 or F2 for itself, Alt-1 works as F1 and Alt-2 as F2\n"
           "(the terminal must send Alt as Esc, as most do).\n";
}

std::string versionText() { return "velmora 1.0\n"; }

EnvLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (v == nullptr || *v == '\0') return std::nullopt;
        return std::string(v);
    };
}

std::filesystem::path findDataDir(const CommandLine& cl, const EnvLookup& env,
                                  const std::filesystem::path& installed, const std::filesystem::path& source) {
    if (cl.dataDir) return *cl.dataDir;
    if (const auto v = env("VELMORA_DATA")) return *v;
    std::error_code ec;
    if (std::filesystem::exists(installed / "START.TT", ec)) return installed;
    return source;
}

std::filesystem::path findHomeDir(const CommandLine& cl, const EnvLookup& env) {
    if (cl.homeDir) return *cl.homeDir;
    if (const auto v = env("VELMORA_HOME")) return *v;
    if (const auto v = env("XDG_DATA_HOME")) return std::filesystem::path(*v) / "velmora";
    std::filesystem::path home;
    if (const auto v = env("HOME")) {
        home = *v;
    } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        home = pw->pw_dir;
    } else {
        throw FatalError("~/.local/share/velmora", "no home directory: give --home DIR");
    }
    return home / ".local" / "share" / "velmora";
}

void makeHomeDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return;
    if (dir.has_parent_path() && !dir.parent_path().empty()) {
        std::filesystem::create_directories(dir.parent_path(), ec);
    }
    // The history is the user's own: nobody else may read it.
    if (mkdir(dir.c_str(), 0700) == 0) {
        chmod(dir.c_str(), 0700);  // whatever the umask
    } else if (errno != EEXIST) {
        throw FatalError(dir.string(), std::string("cannot create the directory: ") + std::strerror(errno));
    }
    if (!std::filesystem::is_directory(dir, ec)) throw FatalError(dir.string(), "not a directory");
}

}  // namespace vk
