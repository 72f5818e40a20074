#include "res/ProductInfo.h"
#include "scan/ScanListCodec.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Stands in for the system's code page: Latin-1 where it can, '?' beyond.
std::string Latin1(std::u16string_view text) {
    std::string out;
    for (char16_t c : text)
        out += c < 0x100 ? static_cast<char>(c) : '?';
    return out;
}

Bytes Signature() {
    Bytes bytes{0x22};
    bytes.insert(bytes.end(), AppTitle, AppTitle + kAppTitleLength);
    return bytes;
}

void Append(Bytes& bytes, std::initializer_list<uint8_t> more) {
    bytes.insert(bytes.end(), more);
}

void AppendText(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

ScanList CalcAndNotepad() {
    ScanList list;
    list.SetNames({"calc.exe", "notepad.exe"});
    list.frequency = 60;
    list.autoStart = 1;
    return list;
}

// A list no file could produce, to see that failed loads leave it alone.
ScanList Sentinel() {
    ScanList list;
    list.SetNames({"keep.exe"});
    list.frequency = 1234;
    list.autoStart = 1;
    list.active = 0;
    return list;
}

TEST(ScanListCodec, WorkedExampleIs86Bytes) {
    Bytes expected = Signature();
    Append(expected, {0x02, 0, 0, 0, 0x3C, 0, 0, 0, 0x01, 0, 0, 0, 0x08});
    AppendText(expected, "calc.exe");
    Append(expected, {0x0B});
    AppendText(expected, "notepad.exe");
    expected.resize(86, 0x00);

    const Bytes file = EncodeScanList(CalcAndNotepad());
    EXPECT_EQ(file, expected);
    EXPECT_EQ(Bytes(file.begin() + 1, file.begin() + 17),
              Bytes({0x51, 0x75, 0x65, 0x6C, 0x6C, 0x77, 0x61, 0x72, 0x64, 0x65, 0x6E, 0x20, 0x33,
                     0x2E, 0x30, 0x20}));

    ScanList read;
    ASSERT_EQ(DecodeScanList(file, Latin1, read), ScanListResult::Loaded);
    ScanList loaded = CalcAndNotepad();
    loaded.active = 1; // auto-start switches scanning on at load
    EXPECT_EQ(read, loaded);
}

TEST(ScanListCodec, EmptyListIs67Bytes) {
    Bytes expected = Signature();
    Append(expected, {0, 0, 0, 0, 0x3C, 0, 0, 0, 0, 0, 0, 0});
    expected.resize(67, 0x00);
    EXPECT_EQ(EncodeScanList(ScanList{}), expected);

    ScanList read = Sentinel();
    ASSERT_EQ(DecodeScanList(expected, Latin1, read), ScanListResult::Loaded);
    EXPECT_EQ(read, ScanList{});
}

TEST(ScanListCodec, LongNamesTakeTheLongerPrefixesAndComeBackUnchanged) {
    ScanList list;
    const std::string name254(254, 'a');
    const std::string name255(255, 'b');
    const std::string name65534(65534, 'c');
    list.SetNames({name254, name255, name65534, "\xE4rger.exe"});
    list.frequency = 3600;

    const Bytes file = EncodeScanList(list);
    size_t at = 47;
    EXPECT_EQ(file[at], 254);
    at += 1 + 254;
    EXPECT_EQ(Bytes(file.begin() + at, file.begin() + at + 3), Bytes({0xFF, 0xFF, 0x00}));
    at += 3 + 255;
    EXPECT_EQ(Bytes(file.begin() + at, file.begin() + at + 7),
              Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}));

    ScanList read;
    ASSERT_EQ(DecodeScanList(file, Latin1, read), ScanListResult::Loaded);
    EXPECT_EQ(read, list);
}

TEST(ScanListCodec, WideStringsAreReadInEveryLengthForm) {
    // Signature and first name in UTF-16, as the writer never stores them.
    Bytes file{0xFF, 0xFE, 0xFF, 0x22};
    for (size_t i = 0; i < kAppTitleLength; ++i)
        Append(file, {static_cast<uint8_t>(AppTitle[i]), 0});
    Append(file, {1, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0});
    Append(file,
           {0xFF, 0xFE, 0xFF, 0x04, 'x', 0, 0xE4, 0, 0x3B, 0x04, '!', 0}); // x, a-umlaut, Cyrillic
    Append(file, {0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00, 'y', 0, 'z', 0});    // 16-bit length
    Append(file, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 'w', 0}); // 32-bit length
    file.resize(file.size() + 17, 0x00);

    ScanList read;
    ASSERT_EQ(DecodeScanList(file, Latin1, read), ScanListResult::Loaded);
    EXPECT_EQ(read.count, 1);
    EXPECT_EQ(read.frequency, 15);
    EXPECT_EQ(read.names[0], "x\xE4?!");
    EXPECT_EQ(read.names[1], "yz");
    EXPECT_EQ(read.names[2], "w");
}

TEST(ScanListCodec, AFileCutAnywhereIsAnEndOfFileAndChangesNothing) {
    const Bytes whole = EncodeScanList(CalcAndNotepad());
    for (size_t size = 0; size < whole.size(); ++size) {
        ScanList list = Sentinel();
        EXPECT_EQ(DecodeScanList(std::span(whole).first(size), Latin1, list),
                  size == 0 ? ScanListResult::Empty : ScanListResult::EndOfFile)
            << size;
        EXPECT_EQ(list, Sentinel()) << size;
    }
}

TEST(ScanListCodec, ALengthPastTheEndIsAnEndOfFile) {
    Bytes file = Signature();
    Append(file, {1, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0});
    Append(file, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'}); // claims 4 GiB
    ScanList list = Sentinel();
    EXPECT_EQ(DecodeScanList(file, Latin1, list), ScanListResult::EndOfFile);
    Bytes wide = Signature();
    Append(wide, {1, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0});
    Append(wide, {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'}); // half a character short
    EXPECT_EQ(DecodeScanList(wide, Latin1, list), ScanListResult::EndOfFile);
    EXPECT_EQ(list, Sentinel());
}

TEST(ScanListCodec, WrongSignatureChangesNothing) {
    Bytes lowerCase = EncodeScanList(CalcAndNotepad());
    lowerCase[1] = 'q';
    Bytes shorter{0x0F};
    AppendText(shorter, "Quellwarden 2.0");
    shorter.resize(shorter.size() + 32, 0x00);
    for (const Bytes& file : {lowerCase, shorter}) {
        ScanList list = Sentinel();
        EXPECT_EQ(DecodeScanList(file, Latin1, list), ScanListResult::WrongSignature);
        EXPECT_EQ(list, Sentinel());
    }
}

TEST(ScanListCodec, StoredCountIsKeptWithinTheTwentyNames) {
    ScanList full;
    std::vector<std::string> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back("p" + std::to_string(i) + ".exe");
    full.SetNames(twenty);

    const std::pair<int, int> cases[] = {{99, 20}, {-3, 0}, {20, 20}};
    for (const auto& [stored, expected] : cases) {
        Bytes file = EncodeScanList(full);
        file[35] = static_cast<uint8_t>(stored);
        file[36] = file[37] = file[38] = stored < 0 ? 0xFF : 0x00;
        ScanList read;
        ASSERT_EQ(DecodeScanList(file, Latin1, read),
                  stored == expected ? ScanListResult::Loaded : ScanListResult::CountOutOfRange);
        EXPECT_EQ(read.count, expected) << stored;
        EXPECT_EQ(read.names[19], "p19.exe");
    }
}

TEST(ScanListCodec, ActiveIsNotStoredAndNamesPastTheCountAreWrittenEmpty) {
    ScanList list = CalcAndNotepad();
    list.autoStart = 0;
    list.active = 1;
    list.names[5] = "stray.exe";
    ScanList read;
    ASSERT_EQ(DecodeScanList(EncodeScanList(list), Latin1, read), ScanListResult::Loaded);
    EXPECT_EQ(read.active, 0);
    EXPECT_EQ(read.names[5], "");
    EXPECT_EQ(EncodeScanList(list).size(), 86u);
}

TEST(ScanListCodec, LoadMessagesNameTheFileAndTheCause) {
    const std::string path = "C:\\q\\Quellwarden.skl";
    ScanList list;
    list.count = 20;
    const std::pair<ScanListResult, std::string> cases[] = {
        {ScanListResult::Loaded, ""},
        {ScanListResult::WrongSignature,
         "Invalid Scan and Kill File Signature !!! Unable to Load Scan and Kill List ..."},
        {ScanListResult::EndOfFile, "An attempt was made to access " + path + " past its end."},
        {ScanListResult::Empty, path + " is empty !!! Unable to Load Scan and Kill List ..."},
        {ScanListResult::TooLarge, path + " is 67108865 bytes long, more than the 64 MiB a scan "
                                          "list can be !!! Unable to Load Scan and Kill List ..."},
        {ScanListResult::CountOutOfRange,
         path + ": the number of names stored in the file lies outside 0 to 20; the list is "
                "read with 20 names."},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(ScanListLoadMessage(result, path, list, kLargestScanListFile + 1), text);
}

} // namespace
