#include "scan/ScanListRules.h"

#include <gtest/gtest.h>

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ScanListRules, AddIsRefusedForAFullListFirstThenForTheRebootingProcesses) {
    const struct {
        const char* name;
        int onList;
        AddRefusal refusal;
    } cases[] = {
        {"notepad.exe", 0, AddRefusal::None},        {"notepad.exe", 19, AddRefusal::None},
        {"notepad.exe", 20, AddRefusal::ListFull},   {"svchost.exe", 20, AddRefusal::ListFull},
        {"svchost.exe", 3, AddRefusal::ServiceHost}, {"SVCHOST.EXE", 3, AddRefusal::ServiceHost},
        {"Svchost.Exe", 3, AddRefusal::ServiceHost}, {"csrss.exe", 0, AddRefusal::Csrss},
        {"CSRSS.EXE", 0, AddRefusal::Csrss},         {"CsRss.exe", 0, AddRefusal::Csrss},
        {"lsass.exe", 0, AddRefusal::Lsass},         {"LSASS.EXE", 0, AddRefusal::Lsass},
        {"Lsass.Exe", 0, AddRefusal::Lsass},         {"svchost", 0, AddRefusal::None},
        {"svchost.exe.exe", 0, AddRefusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckAdd({c.name}, c.onList), c.refusal) << c.name << " with " << c.onList;
    // A name the code page cannot hold: refused after the limit.
    EXPECT_EQ(CheckAdd({"??.exe", false}, 3), AddRefusal::BeyondCodePage);
    EXPECT_EQ(CheckAdd({"??.exe", false}, 20), AddRefusal::ListFull);
}

TEST(ScanListRules, RefusalTextsAreThePiecesJoinedWithoutSeparators) {
    EXPECT_EQ(RefusalMessage(AddRefusal::ListFull),
              "Quellwarden Scan List allos a maximum of 20 processes ...");
    EXPECT_EQ(RefusalMessage(AddRefusal::None), "");
    const std::string svchost = RefusalMessage(AddRefusal::ServiceHost);
    EXPECT_NE(svchost.find("(DLLs).Lot of Windows"), std::string::npos);
    EXPECT_NE(svchost.find("to start. Svchost.exe can start"), std::string::npos);
    EXPECT_NE(svchost.find("all the time ...The Svchost.exe file"), std::string::npos);
    EXPECT_TRUE(EndsWith(svchost, "Reboot !!! Hence, the addition of SvcHost.exe is NOT allowed in "
                                  "Scan and Kill List ...\r\nMore information here: "
                                  "http://www.fileinfo.example/fileinfo/svchost-exe/"))
        << svchost;
    const std::string csrss = RefusalMessage(AddRefusal::Csrss);
    EXPECT_EQ(csrss.rfind("Csrss.exe is the user-mode portion of the Win32 subsystem (with "
                          "Win32.sys is the kernel-mode portion) Csrss stands for",
                          0),
              0u);
    EXPECT_NE(csrss.find("at all times.This file (from Microsoft)"), std::string::npos);
    EXPECT_NE(csrss.find("MS-DOS environment.The csrss.exe file"), std::string::npos);
    EXPECT_NE(csrss.find("Root Path. \r\n\r\nKilling this Process will force a Computer Reboot "
                         "!!! Hence, the addition of Csrss.exe is NOT allowed"),
              std::string::npos);
    const std::string lsass = RefusalMessage(AddRefusal::Lsass);
    EXPECT_NE(lsass.find("security policy within the operating system."), std::string::npos);
    EXPECT_NE(lsass.find("creates access tokens.The lsass.exe file"), std::string::npos);
    EXPECT_TRUE(EndsWith(lsass,
                         "Lsass.exe is NOT allowed in Scan and Kill List ...\r\nMore "
                         "information here: http://www.fileinfo.example/fileinfo/lsass-exe/"))
        << lsass;
}

TEST(ScanListRules, OfferingTakesNamesSpeltDifferentlyFromEveryNameOnTheList) {
    const std::vector<std::string> onList = {"calc.exe", "notepad.exe"};
    EXPECT_FALSE(MayOffer("notepad.exe", onList)) << "the second of two equal offered names";
    EXPECT_TRUE(MayOffer("NOTEPAD.EXE", onList)) << "exact spelling counts";
    EXPECT_TRUE(MayOffer("winemine.exe", onList));
    EXPECT_TRUE(MayOffer("notepad.exe", {}));
}

TEST(ScanListRules, FrequencyItemsAreTheTwelveIntervalsInOrder) {
    EXPECT_EQ(FrequencyItem(15), 0);
    EXPECT_EQ(FrequencyItem(60), 2);
    EXPECT_EQ(FrequencyItem(3600), 11);
    EXPECT_EQ(FrequencyItem(45), -1) << "a stored 45 shows no item";
    EXPECT_EQ(FrequencyItem(0), -1);
}

// As an ANSI code page holding only ASCII: every other character becomes "?".
std::string Ascii(std::u16string_view wide) {
    std::string ansi;
    for (const char16_t c : wide)
        ansi.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return ansi;
}
std::u16string FromAscii(std::string_view ansi) {
    return std::u16string(ansi.begin(), ansi.end());
}

std::vector<std::string> Texts(const ScanOffer& offer) {
    std::vector<std::string> texts;
    for (const OfferedName& name : offer.names)
        texts.push_back(name.text);
    return texts;
}

TEST(ScanListRules, AtMostTheTopTwentySelectedNamesAreOfferedInAnsiAndTheRestIsTold) {
    KillBatch selection;
    for (int i = 0; i < 25; ++i) {
        const std::string name = "p" + std::to_string(i) + ".exe";
        selection.AddTarget(std::u16string(name.begin(), name.end()), u"C:\\p.exe",
                            {{static_cast<ProcessId>(i), 1000}});
    }
    ScanOffer offer = OfferNames(selection, OfferFrom::SelectedRows, Ascii, FromAscii);
    ASSERT_EQ(offer.names.size(), 20u);
    EXPECT_EQ(offer.names.front().text, "p0.exe");
    EXPECT_EQ(offer.names.back().text, "p19.exe");
    EXPECT_TRUE(offer.namesLeftOut);
    EXPECT_FALSE(offer.preselected);

    selection.Targets().resize(20);
    EXPECT_FALSE(OfferNames(selection, OfferFrom::SelectedRows, Ascii, FromAscii).namesLeftOut);

    offer = OfferNames(selection, OfferFrom::FirstSelectedRow, Ascii, FromAscii);
    EXPECT_EQ(Texts(offer), std::vector<std::string>{"p0.exe"});
    EXPECT_TRUE(offer.preselected) << "the one name to add";
    EXPECT_FALSE(offer.namesLeftOut);

    selection.Clear();
    EXPECT_FALSE(OfferNames(selection, OfferFrom::FirstSelectedRow, Ascii, FromAscii).preselected);
    selection.AddTarget(u"a.exe");
    selection.AddTarget(u"a.exe");
    selection.AddTarget(u"\u65E5.exe");
    offer = OfferNames(selection, OfferFrom::SelectedRows, Ascii, FromAscii);
    EXPECT_EQ(Texts(offer), (std::vector<std::string>{"a.exe", "a.exe", "?.exe"}))
        << "equal names stay two";
    EXPECT_TRUE(offer.names[1].fitsCodePage);
    EXPECT_FALSE(offer.names[2].fitsCodePage) << "?.exe would match no process";
}

} // namespace
