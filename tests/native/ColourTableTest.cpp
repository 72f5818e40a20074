#include "controls/ColourTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ColourTable, FortyDistinctNamedColoursInReadingOrder) {
    ASSERT_EQ(kPickerColours.size(), 40u);
    std::set<Colour> colours;
    std::set<std::string> names;
    for (const NamedColour& entry : kPickerColours) {
        colours.insert(entry.colour);
        names.insert(entry.name);
    }
    EXPECT_EQ(colours.size(), 40u);
    EXPECT_EQ(names.size(), 40u);
    struct Sample {
        int index;
        const char* name;
        Colour colour;
    };
    for (const Sample& s :
         {Sample{0, "Black", 0x000000}, Sample{1, "Brown", 0x002AA5}, Sample{9, "Orange", 0x2068FF},
          Sample{15, "Grey - 40", 0x666666}, Sample{29, "Skyblue", 0xFFFFC0},
          Sample{37, "Pale blue", 0x8B8368}, Sample{39, "White", 0xFFFFFF}}) {
        EXPECT_STREQ(kPickerColours[s.index].name, s.name);
        EXPECT_EQ(kPickerColours[s.index].colour, s.colour) << s.name; // 0x00BBGGRR
    }
}

TEST(ColourTable, ColoursAreFoundByValueAndAutomaticIsNone) {
    EXPECT_EQ(ColourIndex(0x000000), 0);
    EXPECT_EQ(ColourIndex(MakeColour(0, 0, 139)), 5);
    EXPECT_EQ(ColourIndex(0xFFFFFF), 39);
    EXPECT_EQ(ColourIndex(0x123456), -1);
    EXPECT_EQ(ColourIndex(kAutomaticColour), -1);
}

} // namespace
