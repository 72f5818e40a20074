// The dialog templates Quellwarden.exe carries, read from the file the way the
// dialog manager reads them, and built by the dialog manager itself.

#include "TestSupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct ItemTemplate {
    DWORD id = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::string className;
    std::string text;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short cx = 0, cy = 0;
    WORD pointSize = 0;
    std::string face;
    std::vector<ItemTemplate> items;

    const ItemTemplate* Item(DWORD id) const {
        for (const ItemTemplate& item : items)
            if (item.id == id)
                return &item;
        return nullptr;
    }
};

// Reads an extended template (DLGTEMPLATEEX followed by DLGITEMTEMPLATEEX records).
class TemplateReader {
  public:
    explicit TemplateReader(const BYTE* data) : start_(data), at_(data) {}

    DialogTemplate Dialog() {
        DialogTemplate dialog;
        EXPECT_EQ(Word(), 1);      // dlgVer
        EXPECT_EQ(Word(), 0xFFFF); // signature
        Dword();                   // helpID
        dialog.exStyle = Dword();
        dialog.style = Dword();
        const WORD count = Word();
        Word(); // x
        Word(); // y
        dialog.cx = static_cast<short>(Word());
        dialog.cy = static_cast<short>(Word());
        NameOrOrdinal(); // menu
        NameOrOrdinal(); // class
        Text();          // title
        if (dialog.style & DS_SETFONT) {
            dialog.pointSize = Word();
            Word(); // weight
            Word(); // italic, charset
            dialog.face = Text();
        }
        for (WORD i = 0; i < count; ++i)
            dialog.items.push_back(Item());
        return dialog;
    }

  private:
    ItemTemplate Item() {
        AlignToDword();
        ItemTemplate item;
        Dword(); // helpID
        Dword(); // exStyle
        item.style = Dword();
        item.x = static_cast<short>(Word());
        item.y = static_cast<short>(Word());
        item.cx = static_cast<short>(Word());
        item.cy = static_cast<short>(Word());
        item.id = Dword();
        item.className = NameOrOrdinal();
        item.text = NameOrOrdinal();
        at_ += Word(); // creation data
        return item;
    }

    WORD Word() {
        WORD value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    DWORD Dword() {
        DWORD value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    void AlignToDword() {
        while ((at_ - start_) % 4 != 0)
            ++at_;
    }
    std::string Text() {
        std::string text;
        for (WORD c = Word(); c != 0; c = Word())
            text += static_cast<char>(c);
        return text;
    }
    // Predefined classes are stored as ordinals; any other name as its text.
    std::string NameOrOrdinal() {
        WORD first;
        std::memcpy(&first, at_, sizeof first);
        if (first != 0xFFFF)
            return Text();
        at_ += 2;
        switch (const WORD ordinal = Word()) {
        case 0x80:
            return "Button";
        case 0x81:
            return "Edit";
        case 0x82:
            return "Static";
        case 0x83:
            return "ListBox";
        case 0x85:
            return "ComboBox";
        default: {
            std::string name = "#";
            name += std::to_string(ordinal);
            return name;
        }
        }
    }

    const BYTE* start_;
    const BYTE* at_;
};

class DialogTemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        module.Reset(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(module);
    }

    const BYTE* Data(int id) const {
        HRSRC found = FindResourceA(module.Get(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
        if (!found)
            return nullptr;
        return static_cast<const BYTE*>(LockResource(LoadResource(module.Get(), found)));
    }
    DWORD Size(int id) const {
        return SizeofResource(
            module.Get(), FindResourceA(module.Get(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5)));
    }
    DialogTemplate Read(int id) const { return TemplateReader(Data(id)).Dialog(); }

    std::string path = BinDirectory() + "Quellwarden.exe";
    UniqueLibrary module;
};

struct DialogFacts {
    int id;
    short cx, cy;
    bool resizable;
};

const DialogFacts kDialogs[] = {
    {100, 400, 216, true},  {102, 500, 321, true}, {120, 250, 121, true}, {121, 340, 235, true},
    {122, 280, 199, false}, {180, 260, 254, true}, {197, 470, 245, true}, {224, 330, 254, true},
    {227, 350, 199, true},  {236, 350, 175, true}, {247, 280, 150, true}, {900, 300, 210, true},
};

INT_PTR CALLBACK NoHandling(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

TEST_F(DialogTemplatesTest, EveryDialogIsACaptionlessPopupTheDialogManagerCanBuild) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    for (const DialogFacts& facts : kDialogs) {
        SCOPED_TRACE(facts.id);
        ASSERT_NE(Data(facts.id), nullptr);
        const DialogTemplate dialog = Read(facts.id);
        EXPECT_EQ(dialog.cx, facts.cx);
        EXPECT_EQ(dialog.cy, facts.cy);
        EXPECT_EQ(dialog.face, "MS Sans Serif");
        EXPECT_EQ(dialog.pointSize, 8);
        EXPECT_TRUE(dialog.style & WS_POPUP);
        EXPECT_FALSE(dialog.style & (WS_DLGFRAME | WS_SYSMENU)) << "no caption";
        EXPECT_EQ((dialog.style & WS_THICKFRAME) != 0, facts.resizable);

        // Built hidden, every control must come out: a misspelt class fails here.
        std::vector<BYTE> copy(Data(facts.id), Data(facts.id) + Size(facts.id));
        DWORD style = dialog.style & ~WS_VISIBLE;
        std::memcpy(copy.data() + 12, &style, sizeof style);
        HWND window = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                                 reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()),
                                                 nullptr, NoHandling, 0);
        ASSERT_NE(window, nullptr);
        for (const ItemTemplate& item : dialog.items)
            EXPECT_NE(GetDlgItem(window, static_cast<int>(item.id)), nullptr) << item.id;
        DestroyWindow(window);
    }
}

struct ControlFacts {
    int dialog;
    DWORD id;
    const char* className;
    const char* text; // nullptr: not checked
    DWORD style;      // bits that must be set; for buttons the low nibble is the exact type
};

const ControlFacts kControls[] = {
    {102, 1019, "Static", "Number of Processes:  ", 0},
    {102, 1147, "Edit", "", ES_CENTER | ES_READONLY},
    {102, 1148, "msctls_progress32", "", 0},
    {102, 1082, "Static", "", SS_NOTIFY},
    {102, 1018, "SysListView32", "", LVS_REPORT | WS_BORDER | WS_TABSTOP},
    {102, 1000, "Button", "&Kill Process", BS_PUSHBUTTON},
    {102, 1006, "Button", "&Scan && Kill", BS_PUSHBUTTON},
    {102, 1002, "Button", "&About Quellwarden", BS_PUSHBUTTON},
    {102, IDOK, "Button", "&Exit", BS_DEFPUSHBUTTON},
    {100, 1028, "Button", "Windows Session Informations ", BS_GROUPBOX},
    {100, 1020, "Static", "", 0},
    {100, 1098, "Button", "Check Update", BS_PUSHBUTTON},
    {120, 1038, "Static", "Request of Confirmation for Killing Process", SS_CENTER | SS_SUNKEN},
    {120, 1040, "SysAnimate32", "", 0},
    {120, 1042, "SysAnimate32", "", 0},
    {120, 1031, "Static", "Terminating a Process can cause Loss of Data and System Instability ",
     SS_CENTER},
    {120, IDOK, "Button", "Confirm Terminating Process", BS_DEFPUSHBUTTON},
    {120, IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON},
    {121, 1048, "Button", " Quellwarden Log ", BS_GROUPBOX},
    {121, 1021, "Edit", "", ES_MULTILINE | ES_READONLY | WS_VSCROLL},
    {121, IDCANCEL, "Button", "&Clear Quellwarden Log", BS_PUSHBUTTON},
    {122, 1024, "Static", nullptr, 0},
    {180, 1035, "Static", "", 0},
    {180, 1037, "Button", "SubTitle Colour", BS_PUSHBUTTON},
    {180, 1047, "ComboBox", "", CBS_DROPDOWNLIST},
    {197, 1056, "Static", "Process Running Time:", 0},
    {197, 1065, "Edit", "", ES_READONLY},
    {197, 1150, "Button", " File Properties (Local Time with Daylight Saving Time)", BS_GROUPBOX},
    {224, 1001, "ListBox", "", LBS_SORT | LBS_NOTIFY},
    {224, 1133, "ComboBox", "", CBS_DROPDOWNLIST},
    {224, 1132, "Button", "Save Scan &File", BS_PUSHBUTTON},
    {224, 1090, "Button", "Start Scan and Kill Automatically at Quellwarden Startup",
     BS_AUTOCHECKBOX},
    {227, 1141, "Static", nullptr, SS_CENTER | SS_SUNKEN},
    {227, 1003, "Edit", "", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER},
    {227, 1032, "Static", "Please Confirm that You Want to Kill this Process ", 0},
    {227, IDOK, "Button", "Confirm Process Kill", BS_DEFPUSHBUTTON},
    {236, 1149, "Button", " Quellwarden Development Credits ", BS_GROUPBOX},
    {236, 1097, "Static", "Static", 0},
    {247, 2399, "Static", "Local Quellwarden Version", SS_RIGHT},
    {247, 2396, "Button", "Do Not Check for Update in the Future", BS_AUTOCHECKBOX},
    {900, 901, "Button", " Visual Kit ", BS_GROUPBOX},
    {900, 908, "msctls_progress32", "", 0},
    {900, 909, "Static", "", 0},
    {900, IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON},
};

TEST_F(DialogTemplatesTest, KeyControlsHaveTheirClassTextAndStyle) {
    for (const ControlFacts& facts : kControls) {
        SCOPED_TRACE(std::to_string(facts.dialog) + "/" + std::to_string(facts.id));
        const DialogTemplate dialog = Read(facts.dialog);
        const ItemTemplate* item = dialog.Item(facts.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(lstrcmpiA(item->className.c_str(), facts.className), 0) << item->className;
        if (facts.text) {
            EXPECT_EQ(item->text, facts.text);
        }
        if (item->className == "Button") {
            EXPECT_EQ(item->style & BS_TYPEMASK, facts.style & BS_TYPEMASK);
            EXPECT_EQ(item->style & facts.style & ~BS_TYPEMASK, facts.style & ~BS_TYPEMASK);
        } else {
            EXPECT_EQ(item->style & facts.style, facts.style);
        }
    }
}

TEST_F(DialogTemplatesTest, MainWindowIsAVisibleTaskbarWindowLaidOutAsDrawn) {
    const DialogTemplate main = Read(102);
    EXPECT_TRUE(main.style & WS_VISIBLE);
    EXPECT_TRUE(main.exStyle & WS_EX_APPWINDOW);
    EXPECT_FALSE(main.Item(1018)->style & LVS_SINGLESEL) << "several rows can be killed at once";
    EXPECT_FALSE(main.Item(1147)->style & WS_VISIBLE);
    EXPECT_FALSE(main.Item(1148)->style & WS_VISIBLE);

    struct Placed {
        DWORD id;
        short x, y, cx, cy;
    };
    for (const Placed& p :
         {Placed{1019, 4, 4, 148, 8}, Placed{1147, 207, 5, 80, 12}, Placed{1148, 207, 15, 80, 6},
          Placed{1082, 442, 3, 51, 16}, Placed{1018, 4, 23, 492, 250}, Placed{1000, 4, 276, 70, 40},
          Placed{1021, 218, 276, 60, 40}, Placed{IDOK, 432, 276, 60, 40}}) {
        const ItemTemplate* item = main.Item(p.id);
        ASSERT_NE(item, nullptr) << p.id;
        EXPECT_EQ(std::vector<short>({item->x, item->y, item->cx, item->cy}),
                  std::vector<short>({p.x, p.y, p.cx, p.cy}))
            << p.id;
    }
}

TEST_F(DialogTemplatesTest, SplashMarksItsPictureWithAHiddenStatic) {
    const DialogTemplate splash = Read(122);
    const ItemTemplate* picture = splash.Item(1020);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->style & WS_VISIBLE);
    EXPECT_EQ(std::vector<short>({picture->x, picture->y, picture->cx, picture->cy}),
              std::vector<short>({2, 2, 275, 182}));
    EXPECT_FALSE(splash.style & WS_VISIBLE) << "start-up shows it";
}

} // namespace
