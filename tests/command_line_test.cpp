// The command line and the search order of the data and user directories.
#include "app/command_line.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "tests/harness.hpp"

namespace vk {
namespace {

CommandLine parse(std::vector<std::string> args) { return parseCommandLine(args); }

TEST(CommandLine, OptionsAndTheirValues) {
    const CommandLine cl = parse({"--program", "game", "--data", "/d", "--home=/h", "--no-audio", "--seed", "42"});
    EXPECT_EQ(cl.start, Program::Game);
    EXPECT_EQ(cl.dataDir, std::filesystem::path("/d"));
    EXPECT_EQ(cl.homeDir, std::filesystem::path("/h"));
    EXPECT_TRUE(cl.noAudio);
    EXPECT_EQ(cl.seed, 42u);

    const CommandLine plain = parse({});
    EXPECT_EQ(plain.start, Program::Tutor);
    EXPECT_FALSE(plain.noAudio);
    EXPECT_FALSE(plain.seed);

    const std::pair<const char*, Program> programs[]{{"tutor", Program::Tutor}, {"test", Program::Tester},
                                                     {"charts", Program::Reports}, {"intro", Program::Intro}};
    for (const auto& [name, p] : programs) EXPECT_EQ(parse({"--program", name}).start, p) << name;
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
}

TEST(CommandLine, WhatCannotBeUnderstoodIsAUsageError) {
    const std::vector<std::vector<std::string>> bad{
        {"--program", "typing"}, {"--program"}, {"--seed", "12x"}, {"--seed", "-1"},
        {"--colour"},            {"tutor"},     {"--no-audio=1"},
    };
    for (const auto& args : bad) EXPECT_THROW(parse(args), UsageError) << args[0];
}

TEST(CommandLine, HelpNamesTheAltKeysForF1AndF2) {
    const std::string help = usageText();
    EXPECT_NE(help.find("Alt-1"), std::string::npos);
    EXPECT_NE(help.find("Alt-2"), std::string::npos);
    EXPECT_NE(help.find("--program tutor|game|test|charts|intro"), std::string::npos);
}

EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(CommandLine, DataDirectorySearchOrder) {
    test::TempDir installed;
    const std::filesystem::path source = "/src/data";
    const CommandLine none;
    CommandLine given;
    given.dataDir = "/given";
    const auto env = fakeEnv({{"VELMORA_DATA", "/env"}});

    EXPECT_EQ(findDataDir(given, env, installed.path, source), "/given");
    EXPECT_EQ(findDataDir(none, env, installed.path, source), "/env");
    // The installed directory counts only when it holds the key data file.
    EXPECT_EQ(findDataDir(none, fakeEnv({}), installed.path, source), source);
    std::ofstream(installed.path / "START.TT") << "x";
    EXPECT_EQ(findDataDir(none, fakeEnv({}), installed.path, source), installed.path);
}

TEST(CommandLine, HomeDirectorySearchOrder) {
    CommandLine given;
    given.homeDir = "/given";
    const CommandLine none;
    EXPECT_EQ(findHomeDir(given, fakeEnv({{"VELMORA_HOME", "/vh"}})), "/given");
    EXPECT_EQ(findHomeDir(none, fakeEnv({{"VELMORA_HOME", "/vh"}, {"XDG_DATA_HOME", "/x"}})), "/vh");
    EXPECT_EQ(findHomeDir(none, fakeEnv({{"XDG_DATA_HOME", "/x"}, {"HOME", "/u"}})), "/x/velmora");
    EXPECT_EQ(findHomeDir(none, fakeEnv({{"HOME", "/u"}})), "/u/.local/share/velmora");
}

TEST(CommandLine, TheUserDirectoryIsMadeForTheUserAlone) {
    test::TempDir base;
    const auto dir = base.path / "share" / "velmora";
    makeHomeDir(dir);
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    makeHomeDir(dir);  // there already: fine

    std::ofstream(base.path / "file") << "x";
    EXPECT_THROW(makeHomeDir(base.path / "file"), FatalError);
}

}  // namespace
}  // namespace vk
