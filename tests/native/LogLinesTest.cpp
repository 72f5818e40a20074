#include "log/LogLines.h"

#include <gtest/gtest.h>

namespace {

TEST(LogLines, StartLineOfANewAndOfAnExistingFile) {
    EXPECT_EQ(StartLine("T", "12/6/2026 4:21:17 PM", false),
              "T Event Logger Start at 12/6/2026 4:21:17 PM\n");
    EXPECT_EQ(StartLine("T", "x", true), "\nT Event Logger Start at x\n");
    // Written bare, the start line of a second launch stands between empty lines.
    EXPECT_EQ(EntryLine("", StartLine("T", "x", true)), "\r\nT Event Logger Start at x\r\n\r\n");
}

TEST(LogLines, EntriesWithAndWithoutStamp) {
    EXPECT_EQ(EntryLine("06-Dec-2026 16:21:17", "notepad.exe: Start Killing Process"),
              "06-Dec-2026 16:21:17  notepad.exe: Start Killing Process\r\n");
    EXPECT_EQ(EntryLine("", "bare"), "bare\r\n");
}

TEST(LogLines, SystemMessageKeepsItsBreakWithoutADoubledReturn) {
    EXPECT_EQ(EntryLine("S", "x.exe: Reason: Access denied.\r\n"),
              "S  x.exe: Reason: Access denied.\r\n\r\n");
    EXPECT_EQ(WithCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc\r");
}

TEST(LogLines, TimeStampUsesEnglishMonthsAndPadding) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 6;
    t.tm_hour = 16;
    t.tm_min = 21;
    t.tm_sec = 7;
    EXPECT_EQ(TimeStampText(t), "06-Dec-2026 16:21:07");
    t.tm_mon = 0;
    t.tm_hour = 0;
    EXPECT_EQ(TimeStampText(t), "06-Jan-2026 00:21:07");
}

TEST(LogLines, ALongLogIsShownByItsLastWholeLinesAndSaysSo) {
    EXPECT_EQ(LogViewStart(kLogViewLimit), 0u);
    EXPECT_EQ(LogViewText("a\r\nb\r\n", kLogViewLimit), "a\r\nb\r\n") << "short: all of it";

    const uint64_t size = uint64_t{64} << 20;
    EXPECT_EQ(LogViewStart(size), size - kLogViewLimit);
    std::string tail = "ial entry\r\n";
    tail += std::string(kLogViewLimit - tail.size() - 6, 'x') + "last\r\n";
    const std::string shown = LogViewText(tail, size);
    const std::string notice =
        "The log file is 65536 KB long: only its last 127 KB are shown here ...\r\n\r\n";
    EXPECT_EQ(shown.substr(0, notice.size()), notice);
    EXPECT_EQ(shown.substr(notice.size(), 3), "xxx") << "the cut line is left out";
    EXPECT_EQ(shown.substr(shown.size() - 6), "last\r\n");

    // Past 4 GiB the count still holds, and a tail without a line break is shown as read.
    EXPECT_EQ(LogViewText("xyz", uint64_t{5} << 30).substr(0, 32),
              "The log file is 5242880 KB long:");
}

TEST(LogLines, LossMessageNamesTheFileAndTheReason) {
    EXPECT_EQ(LogLossMessage("C:\\q\\Quellwarden.log", "Access denied."),
              "Unable to write to the log file C:\\q\\Quellwarden.log !!! Access denied. Kills go "
              "on, but the steps that cannot be written are not logged ...");
}

} // namespace
