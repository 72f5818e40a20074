#include "about/Acknowledgements.h"
#include "about/CreditsLayout.h"
#include "about/CreditsScroll.h"
#include "controls/LinkTargets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kWidth = 300;
constexpr int kTall = 5000;
constexpr int kPicture = 7;
constexpr Colour kBlue = MakeColour(0, 0, 255);

// Half the height per character, bold one pixel wider; picture 7 is 40 x 20.
class FakeMeasure : public CreditsMeasure {
  public:
    Size Text(const CreditsFormat& format, std::string_view text) override {
        ++texts;
        const int perCharacter = format.size / 2 + (format.bold ? 1 : 0);
        return {static_cast<int>(text.size()) * perCharacter, format.size};
    }
    Size Bitmap(int id) override { return id == kPicture ? Size{40, 20} : Size{}; }
    int texts = 0;
};

CreditsLayout LayOut(const std::string& markup, int maximumHeight = kTall) {
    FakeMeasure measure;
    return LayOutCredits(markup, kWidth, maximumHeight, measure);
}

const CreditsRun& RunOf(const CreditsLayout& layout, const std::string& text) {
    for (const auto& run : layout.runs)
        if (run.text == text)
            return run;
    static const CreditsRun none;
    ADD_FAILURE() << "no run " << text;
    return none;
}

TEST(CreditsMarkup, NestedFontsChangeOnlyWhatTheyNameAndCloseBackToTheOuter) {
    const auto layout = LayOut("<font style='bi' size='20'>A<font style='-b'>B</font>C</font>D");
    EXPECT_TRUE(RunOf(layout, "A").format.bold);
    EXPECT_TRUE(RunOf(layout, "A").format.italic);
    EXPECT_FALSE(RunOf(layout, "B").format.bold);
    EXPECT_TRUE(RunOf(layout, "B").format.italic);
    EXPECT_EQ(RunOf(layout, "B").format.size, 20);
    EXPECT_TRUE(RunOf(layout, "C").format.bold);
    EXPECT_EQ(RunOf(layout, "D").format, CreditsFormat{});
}

TEST(CreditsMarkup, AttributeValues) {
    struct Case {
        const char* tag;
        CreditsFormat expected;
    };
    const auto with = [](auto change) {
        CreditsFormat format;
        change(format);
        return format;
    };
    const Case cases[] = {
        {"<font size='20'>", with([](auto& f) { f.size = 20; })},
        {"<font size='1999'>", with([](auto& f) { f.size = 1999; })},
        {"<font size='0'>", {}},
        {"<font size='2000'>", {}},
        {"<font size='-5'>", {}},
        {"<font size='big'>", {}},
        {"<font color='0,0,255'>", with([](auto& f) { f.colour = kBlue; })},
        {"<font color=\"10, 20 ,300\">", with([](auto& f) { f.colour = MakeColour(10, 20, 255); })},
        {"<font color='0,255'>", {}},
        {"<font color='255'>", {}},
        {"<font color='none'>", with([](auto& f) { f.colour = kNoColour; })},
        {"<font background='Transparant'>", {}},
        {"<font background='1,2,3'>", with([](auto& f) { f.background = MakeColour(1, 2, 3); })},
        {"<FONT STYLE='UsI' FACE=\"Courier New\">", with([](auto& f) {
             f.underline = f.strikeOut = f.italic = true;
             f.face = "Courier New";
         })},
        {"<font style='b-B'>", {}},
        {"<font face=\"It's\">", with([](auto& f) { f.face = "It's"; })},
        {"<font align='RIGHT' valign='bottom'>", with([](auto& f) {
             f.align = HorizontalAlign::Right;
             f.valign = VerticalAlign::Bottom;
         })},
        {"<font align='middle' valign='center' colour='1,2,3'>", {}},
    };
    for (const auto& [tag, expected] : cases) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(RunOf(LayOut(std::string(tag) + "X"), "X").format, expected);
    }
}

TEST(CreditsMarkup, AnInnerSizeOrColourThatIsIgnoredKeepsTheInherited) {
    const auto layout =
        LayOut("<font size='20' color='0,0,255'>A<font size='0' color='9'>B<font size='2000' "
               "color='1;2;3'>C</font></font></font>");
    for (const char* text : {"A", "B", "C"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RunOf(layout, text).format.size, 20);
        EXPECT_EQ(RunOf(layout, text).format.colour, kBlue);
    }
}

TEST(CreditsMarkup, TheBaseFormatIsNeverPopped) {
    EXPECT_EQ(RunOf(LayOut("</font></font>X"), "X").format, CreditsFormat{});
}

TEST(CreditsMarkup, UnclosedTags) {
    // A font that is never closed lasts to the end.
    EXPECT_EQ(RunOf(LayOut("A<font size='20'>B<br>C"), "C").format.size, 20);
    // A tag cut off by the end of the text is dropped; the text before it stays.
    for (const char* markup : {"Hello <font size='20'", "Hello <font face='x>B<br>C"}) {
        SCOPED_TRACE(markup);
        const auto layout = LayOut(markup);
        ASSERT_EQ(layout.runs.size(), 1u);
        EXPECT_EQ(layout.runs[0].text, "Hello ");
        EXPECT_EQ(layout.height, 12);
    }
    // Quotes hide a ">".
    EXPECT_EQ(RunOf(LayOut("<a href='http://x/?a>b'>L</a>"), "L").inLink, true);
    EXPECT_EQ(LayOut("<a href='http://x/?a>b'>L</a>").links[0].href, "http://x/?a>b");
}

TEST(CreditsLayout, LinesAreAlignedAndRunsPlacedInTheirLine) {
    // One line of a 12 and a 20 pixel run, centred; then left and right lines.
    const auto layout = LayOut("ab<font size='20' valign='bottom'>cd</font><font valign='top'>"
                               "e</font>\n<font align='left'>L<br></font><font "
                               "align='right'>R<br></font>");
    // 2*6 + 2*10 + 6 = 38 wide, 20 high.
    EXPECT_EQ(RunOf(layout, "ab").box, (Rect{131, 4, 143, 16}));
    EXPECT_EQ(RunOf(layout, "cd").box, (Rect{143, 0, 163, 20}));
    EXPECT_EQ(RunOf(layout, "e").box, (Rect{163, 0, 169, 12}));
    EXPECT_EQ(RunOf(layout, "L").box, (Rect{0, 20, 6, 32}));
    EXPECT_EQ(RunOf(layout, "R").box, (Rect{294, 32, 300, 44}));
    // The closing break adds an empty line.
    EXPECT_EQ(layout.height, 44 + 12);
}

TEST(CreditsLayout, BreaksAndSpaces) {
    struct Case {
        const char* markup;
        int height;
    };
    const Case cases[] = {
        {"", 12},                          // the closing break alone: one empty line
        {"A", 12},                         // the text's line
        {"A<br>", 24},                     // and an empty one
        {"A<p>", 36},                      // and two
        {"<font size='30'>\n</font>", 42}, // an empty line as high as a space of its font
        {"A<vspace size='50'>B", 12 + 50 + 12},
        {"<vspace size='0'>", 12},
        {"A<hspace size='40'>B", 12},
    };
    for (const auto& [markup, height] : cases) {
        SCOPED_TRACE(markup);
        EXPECT_EQ(LayOut(markup).height, height);
    }
    const auto spaced = LayOut("A<hspace size='40'>B");
    EXPECT_EQ(RunOf(spaced, "B").box.left - RunOf(spaced, "A").box.right, 40);
}

TEST(CreditsLayout, Rules) {
    struct Case {
        const char* tag;
        Rect rect;
        bool systemShadow;
        Colour colour;
    };
    const Case cases[] = {
        {"<hr>", {50, 2, 250, 4}, true, 0},
        {"<hr size='6'>", {5, 2, 295, 8}, true, 0},
        {"<hr width='100' align='left'>", {0, 2, 100, 4}, true, 0},
        {"<hr width='100' align='right' color='0,0,255'>", {200, 2, 300, 4}, false, kBlue},
        {"<hr width='100' align='middle' color='0,0'>", {100, 2, 200, 4}, true, 0},
    };
    for (const auto& [tag, rect, systemShadow, colour] : cases) {
        SCOPED_TRACE(tag);
        const auto layout = LayOut(tag);
        ASSERT_EQ(layout.rules.size(), 1u);
        EXPECT_EQ(layout.rules[0].rect, rect);
        EXPECT_EQ(layout.rules[0].systemShadow, systemShadow);
        if (!systemShadow) {
            EXPECT_EQ(layout.rules[0].colour, colour);
        }
        EXPECT_EQ(layout.height, rect.Height() + 4 + 12);
    }
    // The pending line is finished first.
    const auto after = LayOut("A<hr>");
    EXPECT_EQ(after.rules[0].rect.top, 12 + 2);
}

TEST(CreditsLayout, RulesInANarrowViewNeverTurnInsideOut) {
    const struct {
        const char* tag;
        int width;
        int left, right;
    } cases[] = {
        {"<hr>", 0, 0, 0},
        {"<hr>", 1, 0, 0},
        {"<hr>", 99, 49, 49},
        {"<hr>", 100, 50, 50},
        {"<hr>", 101, 50, 51},
        {"<hr>", 1000, 50, 950},
        {"<hr size='6'>", 5, 2, 2},
        {"<hr size='6'>", 10, 5, 5},
        {"<hr align='right' size='6'>", 5, 5, 5},
    };
    for (const auto& [tag, width, left, right] : cases) {
        SCOPED_TRACE(std::string(tag) + " in " + std::to_string(width));
        FakeMeasure measure;
        const auto layout = LayOutCredits(tag, width, kTall, measure);
        ASSERT_EQ(layout.rules.size(), 1u);
        EXPECT_EQ(layout.rules[0].rect.left, left);
        EXPECT_EQ(layout.rules[0].rect.right, right);
    }
}

TEST(CreditsLayout, PicturesAreRunsAndOnlyResourceNumbersNameThem) {
    const auto layout = LayOut("<img src='#7' border='2' color='0,0,255'>x");
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[0].bitmapId, kPicture);
    EXPECT_EQ(layout.runs[0].box.Width(), 44);
    EXPECT_EQ(layout.runs[0].box.Height(), 24);
    EXPECT_EQ(layout.runs[0].borderColour, kBlue);
    EXPECT_EQ(layout.height, 24);
    for (const char* markup :
         {"<img src='#8'>", "<img src='7'>", "<img src='file.bmp'>", "<img src='#'>",
          "<img src='#7x'>", "<img src='#99999999'>", "<img>"}) {
        SCOPED_TRACE(markup);
        EXPECT_TRUE(LayOut(markup).runs.empty());
    }
}

TEST(CreditsLayout, LinksTakeTheLargerOfBothLooksAndMoveWithTheirLine) {
    const auto layout = LayOut("<font style='u'>go <a href='https://x.example/' size='20' "
                               "color='0,0,255' align='left'>here</a> now</font>");
    ASSERT_EQ(layout.links.size(), 1u);
    const auto& here = RunOf(layout, "here");
    EXPECT_TRUE(here.inLink);
    EXPECT_FALSE(RunOf(layout, "go ").inLink);
    EXPECT_FALSE(RunOf(layout, " now").inLink);
    // Drawn in the current format; the hover look inherits what the tag does not name.
    EXPECT_EQ(here.format.size, 12);
    EXPECT_EQ(here.hover.size, 20);
    EXPECT_EQ(here.hover.colour, kBlue);
    EXPECT_TRUE(here.hover.underline);
    EXPECT_EQ(here.hover.align, HorizontalAlign::Center);
    // "go " 18, "here" 40 (in the hover look), " now" 24: 82 wide, centred.
    EXPECT_EQ(here.box, (Rect{127, 0, 167, 20}));
    EXPECT_EQ(layout.links[0].rect, here.box);
    EXPECT_EQ(layout.links[0].href, "https://x.example/");
}

TEST(CreditsLayout, AMegabyteOfTextStopsAtTheBottomOfTheContent) {
    std::string markup;
    while (markup.size() < 1024 * 1024)
        markup += "<font size='14' style='ub'><a href='http://x' color='0,0,255'>x</a></font><p>";
    FakeMeasure measure;
    const auto layout = LayOutCredits(markup, kWidth, kTall, measure);
    EXPECT_EQ(layout.height, kTall);
    EXPECT_LT(measure.texts, 2000); // nothing is measured below the bottom
    EXPECT_FALSE(layout.links.empty());
    EXPECT_LT(layout.links.back().rect.top, kTall);

    // One line a megabyte long, and a megabyte that is one open tag.
    EXPECT_EQ(LayOut(std::string(1024 * 1024, 'w')).runs.size(), 1u);
    EXPECT_TRUE(LayOut("<" + std::string(1024 * 1024, 'w')).runs.empty());
}

TEST(CreditsLayout, NothingStartsBelowTheBottom) {
    // The last line starts inside; its short run placed low, and a rule after it, do not.
    const auto layout =
        LayOut("<vspace size='95'><font size='20'>T</font><font valign='bottom'>b</font><hr>", 100);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.runs[0].text, "T");
    EXPECT_TRUE(layout.rules.empty());
    EXPECT_EQ(layout.height, 100);
}

TEST(CreditsScroll, PositionRunsToTheContentHeightAndStartsAgainAtOne) {
    int position = 0;
    for (int expected = 1; expected <= 1000; ++expected) {
        position = NextScrollPosition(position, 1000);
        ASSERT_EQ(position, expected);
    }
    EXPECT_EQ(NextScrollPosition(position, 1000), 1);
    EXPECT_FALSE(CreditsScrolls(100, 100));
    EXPECT_TRUE(CreditsScrolls(101, 100));
}

TEST(CreditsScroll, DraggingMovesTheListWithThePointer) {
    // Pressed at y 100 with the list at 40: up by 30 advances it by 30.
    const int anchor = 100 + 40;
    EXPECT_EQ(WrapScrollPosition(anchor - 70, 1000), 70);
    EXPECT_EQ(WrapScrollPosition(anchor - 100, 1000), 40);
    // Down past the start wraps to the end, and far up past the end to the start.
    EXPECT_EQ(WrapScrollPosition(anchor - 150, 1000), 990);
    EXPECT_EQ(WrapScrollPosition(anchor - (100 - 1000), 1000), 40);
    EXPECT_EQ(WrapScrollPosition(-2500, 1000), 500);
    EXPECT_EQ(WrapScrollPosition(40, 0), 0);
}

TEST(CreditsScroll, LinksAreHitOnTheContentAndOnItsRepeatedCopy) {
    const std::vector<CreditsLink> links = {{{10, 100, 50, 120}, "a"}, {{10, 100, 90, 120}, "b"}};
    struct Case {
        Point point;
        int position;
        bool scrolling;
        const CreditsLink* expected;
    };
    const Case cases[] = {
        {{20, 110}, 0, false, &links[0]}, // the first that matches wins
        {{60, 110}, 0, false, &links[1]},
        {{20, 110}, 90, false, &links[0]}, // without scrolling the position does not count
        {{20, 20}, 90, true, &links[0]},
        {{20, 9}, 90, true, nullptr},
        {{20, 120 - 90}, 90, true, nullptr}, // bottom edge outside
        {{20, 10}, 490, true, &links[0]},    // 500 - 400: on the copy after the end
        {{95, 110}, 0, false, nullptr},
    };
    for (const auto& [point, position, scrolling, expected] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y << " at " << position);
        EXPECT_EQ(CreditsLinkAt(links, point, position, 400, scrolling), expected);
    }
}

TEST(Acknowledgements, TitlesAndLinksFollowThePattern) {
    const auto layout = LayOut(AcknowledgementMarkup());
    ASSERT_GE(layout.links.size(), 10u);
    for (const auto& link : layout.links) {
        SCOPED_TRACE(link.href);
        EXPECT_TRUE(IsOpenableTarget(link.href));
        const auto& run = RunOf(layout, link.href); // the visible text is the address
        EXPECT_EQ(run.box, link.rect);
        EXPECT_TRUE(run.format.underline && run.format.bold);
        EXPECT_EQ(run.format.colour, 0u);
        EXPECT_EQ(run.hover.colour, kBlue);
    }
    const auto& title = RunOf(layout, "Wine");
    EXPECT_EQ(title.format.size, 18);
    EXPECT_TRUE(title.format.bold && title.format.italic);
    EXPECT_EQ(title.format.colour, kBlue);
    EXPECT_FALSE(RunOf(layout, " by ").format.bold);
    EXPECT_TRUE(RunOf(layout, "the Wine project").format.bold);
}

} // namespace
