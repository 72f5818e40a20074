// The scan settings dialog on its real template, driven with the messages a user's
// clicks make, writing a real file beside the test program.

#include "ScriptedDialog.h"
#include "TestSupport.h"

#include "platform/AnsiText.h"
#include "platform/ModuleDirectory.h"
#include "scan/ScanKillDialog.h"
#include "scan/ScanListCodec.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ScriptedScanDialog = Scripted<ScanKillDialog>;

// Selects the item as a click on it does.
void Select(const ScanKillDialog& d, int listBox, const std::string& text) {
    const auto item = SendMessageA(d.Item(listBox), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(d.Item(listBox), LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(listBox, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(d.Item(listBox)));
}

void Press(const ScanKillDialog& d, int button) {
    SendMessageA(d.Item(button), BM_CLICK, 0, 0);
}

bool Enabled(const ScanKillDialog& d, int control) {
    return IsWindowEnabled(d.Item(control)) != FALSE;
}

// The dialog on the offer and the list, its file at path.
ScriptedScanDialog OfferingDialog(ScanOffer offer, const ScanList& list, const std::string& path,
                                  std::function<void(ScriptedScanDialog&)> script) {
    return ScriptedScanDialog(std::move(script), nullptr, std::move(offer), list, path,
                              BannerValues{});
}

// The dialog offering names of the selected rows, all of them in the code page.
ScriptedScanDialog ScanDialog(const std::vector<std::string>& offered, const ScanList& list,
                              const std::string& path,
                              std::function<void(ScriptedScanDialog&)> script) {
    ScanOffer offer;
    for (const std::string& name : offered)
        offer.names.push_back({name});
    return OfferingDialog(std::move(offer), list, path, std::move(script));
}

// What the main window offers for rows of these names, converted as it converts them.
ScanOffer OfferOf(const std::vector<std::u16string>& rows, OfferFrom from) {
    KillBatch selection;
    for (const std::u16string& name : rows)
        selection.AddTarget(name);
    return OfferNames(selection, from, ToAnsi, FromAnsi);
}

std::optional<int> Selected(const ScanKillDialog& d, int listBox) {
    const auto item = SendMessageA(d.Item(listBox), LB_GETCURSEL, 0, 0);
    if (item == LB_ERR)
        return std::nullopt;
    return static_cast<int>(item);
}

ScanList ListOf(const std::vector<std::string>& names, int32_t frequency = 60) {
    ScanList list;
    list.SetNames(names);
    list.frequency = frequency;
    return list;
}

class ScanKillDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = ProgramFile(
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".skl");
        DeleteFileA(path.c_str());
    }
    std::string path;
};

TEST_F(ScanKillDialogTest, SaveWritesTheSortedListAndCancelKeepsTheFile) {
    std::vector<std::string> shownAfterAdding;
    int frequencyItem = -2;
    auto dialog =
        ScanDialog({"notepad.exe", "calc.exe", "winemine.exe"}, ListOf({"taskmgr.exe"}), path,
                   [&](ScriptedScanDialog& d) {
                       frequencyItem = static_cast<int>(
                           SendMessageA(d.Item(ScanKillDialog::kFrequency), CB_GETCURSEL, 0, 0));
                       for (const char* name : {"notepad.exe", "calc.exe"}) {
                           Select(d, ScanKillDialog::kOffered, name);
                           Press(d, ScanKillDialog::kAdd);
                       }
                       shownAfterAdding = ListBoxItems(d.Item(ScanKillDialog::kScanNames));
                       SendMessageA(d.Item(ScanKillDialog::kFrequency), CB_SETCURSEL, 0, 0);
                       Press(d, ScanKillDialog::kAutoStart);
                       Press(d, ScanKillDialog::kSave);
                       Press(d, IDCANCEL);
                   });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(frequencyItem, 2) << "60 seconds";
    EXPECT_EQ(shownAfterAdding,
              (std::vector<std::string>{"calc.exe", "notepad.exe", "taskmgr.exe"}));

    ScanList saved = ListOf({"calc.exe", "notepad.exe", "taskmgr.exe"}, 15);
    saved.autoStart = 1;
    const auto expected = EncodeScanList(saved);
    EXPECT_EQ(ReadFileBytes(path), std::string(expected.begin(), expected.end()));
    EXPECT_EQ(ReadFileBytes(path).substr(47, 9), "\x08"
                                                 "calc.exe");
}

TEST_F(ScanKillDialogTest, AFailedSaveIsToldAndTheDialogStaysOpen) {
    const std::string unwritable = "C:\\qw-no-such-directory\\Quellwarden.skl";
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    auto dialog = ScanDialog({}, ListOf({"x.exe"}), unwritable, [&](ScriptedScanDialog& d) {
        Press(d, ScanKillDialog::kSave);
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "open until cancelled";
    const std::vector<std::string> messages = answerer.Texts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(unwritable), std::string::npos) << messages[0];
}

TEST_F(ScanKillDialogTest, TheLimitComesBeforeTheRefusalsAndBothListsStayAsTheyWere) {
    std::vector<std::string> full;
    for (int i = 10; i < 30; ++i) {
        std::string name = "p";
        name += std::to_string(i) + ".exe";
        full.push_back(name);
    }
    std::vector<std::string> messages;
    std::vector<std::string> offeredAfter, listAfter;
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    auto dialog =
        ScanDialog({"svchost.exe", "Lsass.Exe", "CSRSS.EXE", "a.exe"}, ListOf(full), path,
                   [&](ScriptedScanDialog& d) {
                       Select(d, ScanKillDialog::kOffered, "svchost.exe");
                       Press(d, ScanKillDialog::kAdd);
                       Select(d, ScanKillDialog::kScanNames, "p10.exe");
                       Press(d, ScanKillDialog::kRemove);
                       for (const char* name : {"svchost.exe", "Lsass.Exe", "CSRSS.EXE"}) {
                           Select(d, ScanKillDialog::kOffered, name);
                           Press(d, ScanKillDialog::kAdd);
                       }
                       offeredAfter = ListBoxItems(d.Item(ScanKillDialog::kOffered));
                       listAfter = ListBoxItems(d.Item(ScanKillDialog::kScanNames));
                       Press(d, IDOK);
                   });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    messages = answerer.Texts();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "Quellwarden Scan List allos a maximum of 20 processes ...");
    EXPECT_EQ(messages[1].rfind("SvcHost.exe is a generic host process name", 0), 0u);
    EXPECT_EQ(messages[2].rfind("Lsass.exe stands for Local Security Authority Service.", 0), 0u);
    EXPECT_EQ(messages[3].rfind("Csrss.exe is the user-mode portion", 0), 0u);
    EXPECT_EQ(offeredAfter, (std::vector<std::string>{"a.exe", "CSRSS.EXE", "Lsass.Exe", "p10.exe",
                                                      "svchost.exe"}));
    EXPECT_EQ(listAfter.size(), 19u);
    EXPECT_EQ(dialog.List().count, 19);
}

TEST_F(ScanKillDialogTest, EqualOfferedNamesGoOnceAndTheFocusLeavesADisabledButton) {
    bool addAfterFirst = true, removeAfterFirst = false, addForSecond = true;
    bool focusOnDisabled = true;
    std::vector<std::string> offeredAfterRemoving;
    auto dialog = ScanDialog({"a.exe", "a.exe"}, ListOf({}), path, [&](ScriptedScanDialog& d) {
        Select(d, ScanKillDialog::kOffered, "a.exe");
        SetFocus(d.Item(ScanKillDialog::kAdd));
        Press(d, ScanKillDialog::kAdd);
        addAfterFirst = Enabled(d, ScanKillDialog::kAdd);
        removeAfterFirst = Enabled(d, ScanKillDialog::kRemove);
        focusOnDisabled = !IsWindowEnabled(GetFocus());
        Select(d, ScanKillDialog::kOffered, "a.exe");
        addForSecond = Enabled(d, ScanKillDialog::kAdd);
        Select(d, ScanKillDialog::kScanNames, "a.exe");
        Press(d, ScanKillDialog::kRemove);
        offeredAfterRemoving = ListBoxItems(d.Item(ScanKillDialog::kOffered));
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(addAfterFirst);
    EXPECT_TRUE(removeAfterFirst);
    EXPECT_FALSE(focusOnDisabled);
    EXPECT_FALSE(addForSecond) << "the same name is on the list now";
    EXPECT_EQ(offeredAfterRemoving, (std::vector<std::string>{"a.exe", "a.exe"}));
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing saved";
}

TEST_F(ScanKillDialogTest, EachClosingButtonSetsScanningItsWay) {
    const struct {
        int32_t activeBefore;
        int button;
        int32_t activeAfter;
    } cases[] = {
        {0, ScanKillDialog::kStart, 1},
        {1, ScanKillDialog::kStop, 0},
        {1, IDOK, 1},
        {0, IDOK, 0},
    };
    for (const auto& c : cases) {
        ScanList list = ListOf({"x.exe"}, 45);
        list.active = c.activeBefore;
        bool startEnabled = false, stopEnabled = false;
        int frequencyItem = 0;
        auto dialog = ScanDialog({}, list, path, [&](ScriptedScanDialog& d) {
            startEnabled = Enabled(d, ScanKillDialog::kStart);
            stopEnabled = Enabled(d, ScanKillDialog::kStop);
            frequencyItem = static_cast<int>(
                SendMessageA(d.Item(ScanKillDialog::kFrequency), CB_GETCURSEL, 0, 0));
            Press(d, c.button);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(startEnabled, c.activeBefore == 0);
        EXPECT_EQ(stopEnabled, c.activeBefore == 1);
        EXPECT_EQ(frequencyItem, CB_ERR) << "45 is none of the items";
        EXPECT_EQ(dialog.List().active, c.activeAfter) << c.button;
        EXPECT_EQ(dialog.List().frequency, 45);
        EXPECT_EQ(dialog.List().count, 1);
    }
}

TEST_F(ScanKillDialogTest, ANameTheCodePageCannotHoldIsRefusedAndOneItHoldsIsTaken) {
    const std::u16string nihon = u"\u65E5\u672C.exe", euro = u"Ab\u20AC.exe";
    ASSERT_EQ(ToAnsi(nihon), "??.exe") << "a western code page";
    const std::string euroShown = ToAnsi(euro);
    std::vector<std::string> offeredAfterRefusal, listAfterRefusal, offeredAtEnd, listAtEnd;
    bool addEnabledForNihon = false;
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    auto dialog = OfferingDialog(
        OfferOf({nihon, euro}, OfferFrom::SelectedRows), ListOf({}), path,
        [&](ScriptedScanDialog& d) {
            Select(d, ScanKillDialog::kOffered, "??.exe");
            addEnabledForNihon = Enabled(d, ScanKillDialog::kAdd);
            Press(d, ScanKillDialog::kAdd);
            offeredAfterRefusal = ListBoxItems(d.Item(ScanKillDialog::kOffered));
            listAfterRefusal = ListBoxItems(d.Item(ScanKillDialog::kScanNames));
            // Taken, put back, taken again: a name put back fits.
            for (const int listBox :
                 {ScanKillDialog::kOffered, ScanKillDialog::kScanNames, ScanKillDialog::kOffered}) {
                Select(d, listBox, euroShown);
                Press(d, listBox == ScanKillDialog::kOffered ? ScanKillDialog::kAdd
                                                             : ScanKillDialog::kRemove);
            }
            offeredAtEnd = ListBoxItems(d.Item(ScanKillDialog::kOffered));
            listAtEnd = ListBoxItems(d.Item(ScanKillDialog::kScanNames));
            Press(d, IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(addEnabledForNihon) << "refused at the press, with the reason";
    EXPECT_EQ(answerer.Texts(),
              std::vector<std::string>{RefusalMessage(AddRefusal::BeyondCodePage)});
    EXPECT_EQ(offeredAfterRefusal, (std::vector<std::string>{"??.exe", euroShown}));
    EXPECT_TRUE(listAfterRefusal.empty());
    EXPECT_EQ(offeredAtEnd, std::vector<std::string>{"??.exe"});
    EXPECT_EQ(listAtEnd, std::vector<std::string>{euroShown});
    EXPECT_EQ(dialog.List().count, 1);
    EXPECT_EQ(FromAnsi(dialog.List().names[0]), euro) << "a name that matches its process";
}

TEST_F(ScanKillDialogTest, AddToScanListSelectsItsNameWhileTheSelectedRowsAreOfferedUnselected) {
    const struct {
        OfferFrom from;
        std::vector<std::string> onList;
        std::optional<int> selected;
        bool addEnabled;
    } cases[] = {
        {OfferFrom::FirstSelectedRow, {}, 0, true},
        {OfferFrom::FirstSelectedRow, {"notepad.exe"}, 0, false}, // already on the list
        {OfferFrom::SelectedRows, {}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onList.size());
        std::optional<int> selected;
        bool addEnabled = !c.addEnabled;
        std::vector<std::string> listAfterAdd;
        auto dialog = OfferingDialog(
            OfferOf({u"notepad.exe"}, c.from), ListOf(c.onList), path, [&](ScriptedScanDialog& d) {
                selected = Selected(d, ScanKillDialog::kOffered);
                addEnabled = Enabled(d, ScanKillDialog::kAdd);
                if (addEnabled)
                    Press(d, ScanKillDialog::kAdd);
                listAfterAdd = ListBoxItems(d.Item(ScanKillDialog::kScanNames));
                Press(d, IDCANCEL);
            });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(addEnabled, c.addEnabled);
        if (c.addEnabled) {
            EXPECT_EQ(listAfterAdd, std::vector<std::string>{"notepad.exe"}) << "one press adds it";
        }
    }
}

TEST_F(ScanKillDialogTest, RowsPastTheTwentiethAreToldOverTheDialog) {
    for (const int rows : {20, 21, 30}) {
        SCOPED_TRACE(rows);
        std::vector<std::u16string> names;
        for (int i = 0; i < rows; ++i) {
            std::string name = "p";
            name += std::to_string(100 + i) + ".exe";
            names.emplace_back(name.begin(), name.end());
        }
        std::vector<std::string> offered;
        MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
        auto dialog = OfferingDialog(OfferOf(names, OfferFrom::SelectedRows), ListOf({}), path,
                                     [&](ScriptedScanDialog& d) {
                                         offered = ListBoxItems(d.Item(ScanKillDialog::kOffered));
                                         Press(d, IDCANCEL);
                                     });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(offered.size(), 20u);
        EXPECT_EQ(offered.back(), "p119.exe") << "the first twenty, top down";
        const std::vector<std::string> told = answerer.Texts();
        if (rows == 20) {
            EXPECT_TRUE(told.empty());
        } else {
            EXPECT_EQ(told, std::vector<std::string>{kNamesLeftOutMessage});
        }
    }
}

} // namespace
