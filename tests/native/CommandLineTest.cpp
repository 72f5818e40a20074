#include "app/CommandLineOptions.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    std::vector<std::u16string> args;
    std::vector<std::u16string> targets;
    bool confirm;
    bool noSplash;
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    for (const auto& arg : c.args)
        *out << '[' << std::string(arg.begin(), arg.end()) << ']';
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, TargetsAndSwitches) {
    const CommandLineCase& c = GetParam();
    KillBatch batch;
    batch.AddTarget(u"left over from before");
    CommandLineOptions options(batch);
    ParseCommandLine(c.args, options);

    std::vector<std::u16string> names;
    for (const auto& target : batch.Targets())
        names.push_back(target.name);
    EXPECT_EQ(names, c.targets);
    EXPECT_EQ(options.confirm, c.confirm);
    EXPECT_EQ(options.noSplash, c.noSplash);
    for (const auto& target : batch.Targets())
        EXPECT_TRUE(target.processes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{{}, {}, true, false},
        CommandLineCase{{u"notepad"}, {u"notepad.exe"}, true, false},
        CommandLineCase{
            {u"/NO_CONFIRM", u"notepad", u"calc.exe"}, {u"notepad.exe", u"calc.exe"}, false, false},
        CommandLineCase{
            {u"calc.exe", u"-no_confirm", u"notepad"}, {u"calc.exe", u"notepad.exe"}, false, false},
        CommandLineCase{{u"NOTEPAD.EXE"}, {u"NOTEPAD.EXE"}, true, false},
        CommandLineCase{
            {u"setup.exe.bak", u"my.exeditor"}, {u"setup.exe.bak", u"my.exeditor"}, true, false},
        CommandLineCase{{u""}, {u".exe"}, true, false},
        CommandLineCase{{u"/NO_SPLASH"}, {}, true, true},
        CommandLineCase{{u"/no_splash", u"notepad"}, {u"notepad.exe"}, true, true},
        CommandLineCase{{u"/NOSPLASH", u"/NO-CONFIRM", u"-"}, {}, true, false},
        CommandLineCase{{u"notepad", u"notepad"}, {u"notepad.exe", u"notepad.exe"}, true, false},
        // Names outside ASCII arrive whole; only ASCII letters fold.
        CommandLineCase{{u"\u65E5\u672C", u"Ab\u20AC.EXE", u"\u00C9.\u00C9XE"},
                        {u"\u65E5\u672C.exe", u"Ab\u20AC.EXE", u"\u00C9.\u00C9XE.exe"},
                        true,
                        false},
        CommandLineCase{{u"/\uFF2E\uFF2F_SPLASH"}, {}, true, false}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(CommandLineLimits, NamesPastTwoHundredAreNotTaken) {
    KillBatch batch;
    CommandLineOptions options(batch);
    std::vector<std::u16string> args;
    for (int i = 0; i < 250; ++i) {
        const std::string number = std::to_string(i);
        args.push_back(u"p" + std::u16string(number.begin(), number.end()));
    }
    args.push_back(u"/NO_CONFIRM"); // switches after the overflow still count
    ParseCommandLine(args, options);
    ASSERT_EQ(batch.Count(), KillBatch::kMaxTargets);
    EXPECT_EQ(batch.Targets().back().name, u"p199.exe");
    EXPECT_FALSE(options.confirm);
    EXPECT_EQ(options.dropped, 50);
    EXPECT_EQ(DroppedNamesEntry(50), "Command line: 50 process names past the first 200 not taken");
    EXPECT_EQ(DroppedNamesEntry(1), "Command line: 1 process name past the first 200 not taken");
    options.Reset();
    EXPECT_EQ(options.dropped, 0);
}

TEST(CommandLineParse, SwitchLosesItsMarkAndLastIsFlagged) {
    struct Recorder : CommandLineInfo {
        std::vector<std::tuple<std::u16string, bool, bool>> calls;
        void ParseParam(const std::u16string& p, bool s, bool l) override {
            calls.emplace_back(p, s, l);
        }
    } recorder;
    ParseCommandLine({u"-a", u"/b", u"c"}, recorder);
    using Call = std::tuple<std::u16string, bool, bool>;
    EXPECT_EQ(recorder.calls,
              (std::vector<Call>{{u"a", true, false}, {u"b", true, false}, {u"c", false, true}}));
}

} // namespace
