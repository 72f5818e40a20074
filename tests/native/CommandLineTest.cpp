#include "app/CommandLineOptions.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    std::vector<std::string> args;
    std::vector<std::string> targets;
    bool confirm;
    bool noSplash;
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    for (const auto& arg : c.args)
        *out << '[' << arg << ']';
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, TargetsAndSwitches) {
    const CommandLineCase& c = GetParam();
    KillBatch batch;
    batch.AddTarget("left over from before");
    CommandLineOptions options(batch);
    ParseCommandLine(c.args, options);

    std::vector<std::string> names;
    for (const auto& target : batch.Targets())
        names.push_back(target.name);
    EXPECT_EQ(names, c.targets);
    EXPECT_EQ(options.confirm, c.confirm);
    EXPECT_EQ(options.noSplash, c.noSplash);
    for (const auto& target : batch.Targets())
        EXPECT_EQ(target.ids[0], KillTarget::kEmpty);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{{}, {}, true, false},
        CommandLineCase{{"notepad"}, {"notepad.exe"}, true, false},
        CommandLineCase{
            {"/NO_CONFIRM", "notepad", "calc.exe"}, {"notepad.exe", "calc.exe"}, false, false},
        CommandLineCase{
            {"calc.exe", "-no_confirm", "notepad"}, {"calc.exe", "notepad.exe"}, false, false},
        CommandLineCase{{"NOTEPAD.EXE"}, {"NOTEPAD.EXE"}, true, false},
        CommandLineCase{
            {"setup.exe.bak", "my.exeditor"}, {"setup.exe.bak", "my.exeditor"}, true, false},
        CommandLineCase{{""}, {".exe"}, true, false},
        CommandLineCase{{"/NO_SPLASH"}, {}, true, true},
        CommandLineCase{{"/no_splash", "notepad"}, {"notepad.exe"}, true, true},
        CommandLineCase{{"/NOSPLASH", "/NO-CONFIRM", "-"}, {}, true, false},
        CommandLineCase{{"notepad", "notepad"}, {"notepad.exe", "notepad.exe"}, true, false}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(CommandLineLimits, NamesPastTwoHundredAreNotTaken) {
    KillBatch batch;
    CommandLineOptions options(batch);
    std::vector<std::string> args;
    for (int i = 0; i < 250; ++i)
        args.push_back("p" + std::to_string(i));
    args.push_back("/NO_CONFIRM"); // switches after the overflow still count
    ParseCommandLine(args, options);
    ASSERT_EQ(batch.Count(), KillBatch::kMaxTargets);
    EXPECT_EQ(batch.Targets().back().name, "p199.exe");
    EXPECT_FALSE(options.confirm);
    EXPECT_EQ(options.dropped, 50);
    EXPECT_EQ(DroppedNamesEntry(50), "Command line: 50 process names past the first 200 not taken");
    EXPECT_EQ(DroppedNamesEntry(1), "Command line: 1 process name past the first 200 not taken");
    options.Reset();
    EXPECT_EQ(options.dropped, 0);
}

TEST(CommandLineParse, SwitchLosesItsMarkAndLastIsFlagged) {
    struct Recorder : CommandLineInfo {
        std::vector<std::tuple<std::string, bool, bool>> calls;
        void ParseParam(const std::string& p, bool s, bool l) override {
            calls.emplace_back(p, s, l);
        }
    } recorder;
    ParseCommandLine({"-a", "/b", "c"}, recorder);
    using Call = std::tuple<std::string, bool, bool>;
    EXPECT_EQ(recorder.calls,
              (std::vector<Call>{{"a", true, false}, {"b", true, false}, {"c", false, true}}));
}

} // namespace
