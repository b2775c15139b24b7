// The command line and the places the trainer reads and writes its files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/runtime.hpp"

namespace vk {

struct CommandLine {
    Program start = Program::Tutor;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> homeDir;
    bool noAudio = false;
    std::optional<uint64_t> seed;
    bool help = false;
    bool version = false;
};

// A command line that cannot be understood; the message says why.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
std::string versionText();

// An environment variable, or nullopt when unset or empty.
using EnvLookup = std::function<std::optional<std::string>(const char*)>;
EnvLookup processEnvironment();

// --data, else $VELMORA_DATA, else the installed share directory when it holds
// START.TT, else the source tree's data/.
std::filesystem::path findDataDir(const CommandLine& cl, const EnvLookup& env,
                                  const std::filesystem::path& installed, const std::filesystem::path& source);
// --home, else $VELMORA_HOME, else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
std::filesystem::path findHomeDir(const CommandLine& cl, const EnvLookup& env);
// Creates the user directory (mode 0700) when it is missing; FatalError when it cannot.
void makeHomeDir(const std::filesystem::path& dir);

}  // namespace vk
