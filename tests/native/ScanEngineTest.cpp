#include "scan/ScanEngine.h"

#include <gtest/gtest.h>

namespace {

using Indicator = ScanActions::Indicator;

class ScanEngineTest : public ::testing::Test {
  protected:
    ScanEngineTest() {
        list.SetNames({"notepad.exe"});
        list.frequency = 15;
    }

    void ScanningOn() {
        list.autoStart = 1;
        list.active = 1;
    }

    // Ticks until a pass is asked for; the number of ticks it took, or -1 within limit.
    int TicksToPass(int limit = 100) {
        for (int tick = 1; tick <= limit; ++tick) {
            if (engine.Tick(list).runPass)
                return tick;
        }
        return -1;
    }

    ScanList list;
    ScanEngine engine;
};

TEST_F(ScanEngineTest, FirstTickFillsTheListOnce) {
    const ScanActions first = engine.Tick(list);
    EXPECT_TRUE(first.refreshList);
    EXPECT_EQ(first.indicator, Indicator::Unchanged);
    EXPECT_EQ(first.progress, -1);
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(engine.Tick(list).refreshList);
}

TEST_F(ScanEngineTest, AutoStartShowsTheIndicatorAtTheFirstTickAndTheBarCounts) {
    ScanningOn();
    const ScanActions first = engine.Tick(list);
    EXPECT_TRUE(first.refreshList);
    EXPECT_EQ(first.indicator, Indicator::Show);
    EXPECT_EQ(first.progress, 0);
    EXPECT_EQ(engine.Tick(list).progress, 1);
    EXPECT_EQ(engine.Tick(list).indicator, Indicator::Unchanged);
}

TEST_F(ScanEngineTest, AutoStartPassesAtTheFirstTickThenEveryFrequencySeconds) {
    for (int32_t frequency : {15, 3600}) {
        SCOPED_TRACE(frequency);
        ScanEngine fresh;
        list.frequency = frequency;
        ScanningOn();
        const ScanActions first = fresh.Tick(list);
        EXPECT_TRUE(first.runPass) << "a listed program running at start-up";
        EXPECT_TRUE(first.refreshList);
        EXPECT_EQ(first.indicator, Indicator::Show);
        fresh.EndPass(0);
        int ticks = 1;
        while (!fresh.Tick(list).runPass && ticks < 5000)
            ++ticks;
        EXPECT_EQ(ticks, frequency) << "the next pass an interval after the first";
    }
    // Without scanning, or with nothing listed, the first tick only fills the list.
    ScanList off = list;
    off.active = 0;
    off.autoStart = 0;
    ScanList empty = list;
    empty.SetNames({});
    for (const ScanList& notScanning : {off, empty}) {
        ScanEngine fresh;
        const ScanActions first = fresh.Tick(notScanning);
        EXPECT_FALSE(first.runPass);
        EXPECT_TRUE(first.refreshList);
    }
}

TEST_F(ScanEngineTest, PassEveryFrequencySecondsAndRefreshTwoTicksAfterIt) {
    ScanningOn();
    EXPECT_EQ(TicksToPass(), 1); // the first tick passes at once
    engine.EndPass(2);
    EXPECT_FALSE(engine.Tick(list).refreshList);
    const ScanActions second = engine.Tick(list);
    EXPECT_TRUE(second.refreshList);
    EXPECT_EQ(second.progress, 2);
    EXPECT_EQ(TicksToPass(), 13); // 15 seconds after the pass
    engine.EndPass(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(engine.Tick(list).refreshList); // nothing ended, nothing to refresh
}

TEST_F(ScanEngineTest, NoPassWithAnEmptyListOrWithScanningOff) {
    ScanningOn();
    list.SetNames({});
    list.frequency = 3;
    std::vector<int32_t> bar;
    for (int i = 0; i < 8; ++i) {
        const ScanActions actions = engine.Tick(list);
        EXPECT_FALSE(actions.runPass);
        bar.push_back(actions.progress);
    }
    EXPECT_EQ(bar, (std::vector<int32_t>{0, 1, 2, 3, 1, 2, 3, 1})); // the counter cycles

    ScanEngine idle;
    ScanList off;
    off.SetNames({"notepad.exe"});
    off.frequency = 1;
    for (int i = 0; i < 5; ++i) {
        const ScanActions actions = idle.Tick(off);
        EXPECT_FALSE(actions.runPass);
        EXPECT_EQ(actions.progress, -1);
    }
}

TEST_F(ScanEngineTest, FrequencyZeroOrOnePassesAtEveryTick) {
    ScanningOn();
    for (int32_t frequency : {0, 1}) {
        ScanEngine fresh;
        list.frequency = frequency;
        for (int tick = 0; tick < 5; ++tick) {
            EXPECT_TRUE(fresh.Tick(list).runPass) << frequency << " " << tick;
            fresh.EndPass(0);
        }
    }
}

TEST_F(ScanEngineTest, AManualKillRestartsTheInterval) {
    ScanningOn();
    ASSERT_EQ(TicksToPass(), 1);
    engine.EndPass(0);
    for (int i = 0; i < 10; ++i)
        ASSERT_FALSE(engine.Tick(list).runPass);
    engine.KillsEnded(1);
    EXPECT_FALSE(engine.Tick(list).refreshList);
    const ScanActions second = engine.Tick(list);
    EXPECT_TRUE(second.refreshList);
    EXPECT_EQ(second.progress, 2); // the bar starts again from the kill
    EXPECT_EQ(TicksToPass(), 13);  // 15 seconds after the kill
}

TEST_F(ScanEngineTest, APassIsNotReentered) {
    ScanningOn();
    list.frequency = 2;
    ASSERT_EQ(TicksToPass(), 1);
    // The pass waits in a dialog; the timer keeps ticking.
    EXPECT_EQ(TicksToPass(10), -1);
    EXPECT_FALSE(engine.SettingsAdopted(list).runPass);
    engine.EndPass(0);
    EXPECT_EQ(TicksToPass(), 2);
}

TEST_F(ScanEngineTest, AdoptedSettings) {
    list.SetNames({}); // the pass runs even with nothing to find
    list.active = 1;
    const ScanActions on = engine.SettingsAdopted(list);
    EXPECT_TRUE(on.runPass);
    EXPECT_EQ(on.indicator, Indicator::Show);
    engine.EndPass(0);

    list.active = 0;
    const ScanActions off = engine.SettingsAdopted(list);
    EXPECT_FALSE(off.runPass);
    EXPECT_EQ(off.indicator, Indicator::Hide);
}

TEST(ScanPass, BatchHoldsTheNamesInUseInOrder) {
    ScanList list;
    list.SetNames({"notepad.exe", "calc.exe"});
    list.names[2] = "stray.exe";
    // The names are ANSI in the list; the pass compares them wide.
    const auto latin1 = [](std::string_view ansi) {
        std::u16string wide;
        for (const char c : ansi)
            wide.push_back(static_cast<unsigned char>(c));
        return wide;
    };
    list.names[1] = "calc\xE9.exe";
    const KillBatch batch = PassBatch(list, latin1);
    ASSERT_EQ(batch.Count(), 2);
    EXPECT_EQ(batch.Targets()[0].name, u"notepad.exe");
    EXPECT_EQ(batch.Targets()[1].name, u"calc\u00E9.exe");
    EXPECT_EQ(batch.Targets()[1].path, u"");
    EXPECT_TRUE(batch.Targets()[1].processes.empty());
}

} // namespace
