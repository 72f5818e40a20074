#include "controls/HyperlinkErrors.h"

#include <gtest/gtest.h>

namespace {

TEST(HyperlinkErrors, KnownCodesInWordsOthersByNumber) {
    EXPECT_EQ(HyperlinkErrorMessage(26),
              "Unable to open hyperlink:\n\nA sharing violation occurred. ");
    EXPECT_EQ(HyperlinkErrorMessage(0),
              "Unable to open hyperlink:\n\nThe operating system is out\nof memory or resources.");
    EXPECT_EQ(HyperlinkErrorMessage(32),
              "Unable to open hyperlink:\n\nThe specified dynamic-link library was not found.");
    EXPECT_EQ(HyperlinkErrorMessage(7), "Unable to open hyperlink:\n\nUnknown Error (7) occurred.");
    EXPECT_EQ(HyperlinkErrorMessage(-1),
              "Unable to open hyperlink:\n\nUnknown Error (-1) occurred.");
}

} // namespace
