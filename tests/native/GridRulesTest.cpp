#include "app/GridRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int kName = 1, kId = 2, kPath = 3, kHandles = 4, kThreads = 5;

GridSortOrder Order(int column, bool ascending) {
    GridSortOrder order;
    order.column = column;
    order.ascending = ascending;
    return order;
}

TEST(GridRules, NumbersCompareByValue) {
    for (int column : {kId, kHandles, kThreads}) {
        EXPECT_LT(Order(column, true).Compare("9", "10"), 0);
        EXPECT_GT(Order(column, false).Compare("9", "10"), 0);
        EXPECT_EQ(Order(column, true).Compare("10", " 10"), 0);
        EXPECT_EQ(Order(column, false).Compare("x", "0"), 0);
    }
}

TEST(GridRules, NamesAndPathsCompareWithoutCase) {
    for (int column : {kName, kPath}) {
        EXPECT_EQ(Order(column, true).Compare("csrss.exe", "CSRSS.EXE"), 0);
        EXPECT_LT(Order(column, true).Compare("apple.exe", "Banana.exe"), 0);
        EXPECT_GT(Order(column, false).Compare("apple.exe", "Banana.exe"), 0);
        EXPECT_LT(Order(column, true).Compare("10.exe", "9.exe"), 0); // as text, not numbers
        EXPECT_LT(Order(column, true).Compare("note", "notepad"), 0);
        EXPECT_LT(Order(column, true).Compare("z", "\xE4"), 0); // bytes above ASCII are unsigned
    }
    // An error text among the paths sorts as text.
    EXPECT_LT(Order(kPath, true).Compare("Access is denied.", "C:\\windows\\notepad.exe"), 0);
}

TEST(GridRules, CellNumbersReadAsAtoiDoes) {
    const std::pair<const char*, int32_t> cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"\t\n3", 3},
        {"+5", 5},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 4", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CellNumber(text), value) << '"' << text << '"';
}

TEST(GridRules, SecondClickOnAColumnTurnsTheDirection) {
    GridSortOrder order;
    order.Reset();
    order.SortBy(kName); // the refill's own sort
    EXPECT_EQ(order.column, kName);
    EXPECT_TRUE(order.ascending);
    order.SortBy(kName);
    EXPECT_FALSE(order.ascending);
    order.SortBy(kName);
    EXPECT_TRUE(order.ascending);
    order.SortBy(kName);
    order.SortBy(kId);
    EXPECT_EQ(order.column, kId);
    EXPECT_TRUE(order.ascending);
    EXPECT_FALSE(GridSortOrder::IsSortable(0));
    EXPECT_TRUE(GridSortOrder::IsSortable(kThreads));
}

TEST(GridRules, KillButtonRule) {
    EXPECT_FALSE(KillAllowed({}));
    EXPECT_TRUE(KillAllowed({"notepad.exe", "calc.exe"}));
    EXPECT_FALSE(KillAllowed({"notepad.exe", "System"}));
    EXPECT_FALSE(KillAllowed({"System Idle Process"}));
    EXPECT_TRUE(KillAllowed({"system"})); // whole text, letter case counts
    EXPECT_TRUE(KillAllowed({"System "}));
}

TEST(GridRules, SystemRowsGetNoMenuInAnyLetterCase) {
    for (const char* name : {"System", "SYSTEM", "system idle process", "System Idle Process"})
        EXPECT_TRUE(RefusesProcessMenu(name)) << name;
    for (const char* name : {"System ", "systemd.exe", "notepad.exe", ""})
        EXPECT_FALSE(RefusesProcessMenu(name)) << name;
}

} // namespace
