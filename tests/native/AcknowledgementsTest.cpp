#include "about/Acknowledgements.h"
#include "about/CreditsMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The addresses of the credits' links, in the order the markup gives them.
std::vector<std::string> MarkupLinks(const std::string& markup) {
    std::vector<std::string> links;
    for (size_t start = markup.find('<'); start != std::string::npos;
         start = markup.find('<', start + 1)) {
        const size_t end = TagEnd(markup, start + 1);
        const MarkupTag tag = ReadTag(std::string_view(markup).substr(start + 1, end - start - 1));
        for (const MarkupAttribute& attribute : tag.attributes)
            if (tag.name == "a" && attribute.name == "href")
                links.push_back(attribute.value);
    }
    return links;
}

TEST(Acknowledgements, TextListsEveryLinkOfTheCreditsInTheirOrder) {
    const std::vector<std::string> links = MarkupLinks(AcknowledgementMarkup());
    ASSERT_GE(links.size(), 10u);
    const std::string text = AcknowledgementText();
    size_t position = 0;
    for (const std::string& link : links) {
        SCOPED_TRACE(link);
        const size_t found = text.find("  " + link + "\n", position);
        ASSERT_NE(found, std::string::npos);
        position = found + link.size();
    }
}

TEST(Acknowledgements, TextIsPlainLinesWithTheWorksAndTheirMakers) {
    const std::string text = AcknowledgementText();
    EXPECT_EQ(text.find_first_of("<>\r\t"), std::string::npos);
    EXPECT_EQ(text.rfind("Quellwarden is built, tested and drawn with\n", 0), 0u);
    EXPECT_NE(text.find("\nWine by the Wine project\n  https://www.winehq.org/\n"
                        "  https://gitlab.winehq.org/wine/wine\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nAddressSanitizer and UndefinedBehaviorSanitizer\n"), std::string::npos)
        << "a work without a maker has no \"by\"";
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

} // namespace
