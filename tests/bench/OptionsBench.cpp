// How soon the appearance options answer in the real program, driven from outside as a
// user would and read from the screen:
//   - a colour picked (Enter in its popup) until the popup is gone from the screen and
//     the preview banner shows the colour;
//   - a banner texture picked (a click on its cell) until the preview shows it;
//   - "OK" until the dialog is gone from the screen and the main window has applied
//     the look;
//   - the longest a message sent to the program meanwhile waited for its answer.
//
//   qw_options_bench [repetitions]   (default 5)

#include "platform/Registry.h"
#include "res/ProductInfo.h"
#include "controls/ColourTable.h"
#include "platform/Gdi.h"
#include "platform/Handle.h"
#include "platform/ModuleDirectory.h"
#include "res/ProductInfo.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kDirectory[] = "C:\\qwtest\\options-bench\\";
constexpr int kGrid = 1018;
constexpr int kSplashTitle = 1024;
constexpr int kOptionsButton = 1098;
constexpr int kBannerStrip = 1035;
constexpr int kTitleColour = 1036;
constexpr int kBannerControl = 0xFFF0; // the banner's control id in every dialog
constexpr int kStripScrollBar = 32550;
constexpr DWORD kGiveUpMs = 20000;

double Now() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n == 0 ? 0 : n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

// Polls until done() holds; the milliseconds from start, or -1 past the limit.
double MsUntil(double start, const std::function<bool()>& done) {
    while (!done()) {
        if (Now() - start > kGiveUpMs)
            return -1;
        Sleep(1);
    }
    return Now() - start;
}

struct FoundWindow {
    DWORD processId;
    int childId;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<FoundWindow*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId && IsWindowVisible(window) &&
        GetDlgItem(window, search.childId)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The visible top-level window of the process that holds a child with the id.
HWND WindowWithChild(DWORD processId, int childId) {
    FoundWindow search{processId, childId, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindowWithChild(DWORD processId, int childId) {
    HWND window = nullptr;
    MsUntil(Now(), [&] { return (window = WindowWithChild(processId, childId)) != nullptr; });
    return window;
}

// What the screen shows of a rectangle.
std::vector<COLORREF> Screen(const RECT& place) {
    MemorySurface copy(place.right - place.left, place.bottom - place.top);
    std::vector<COLORREF> pixels;
    if (!copy.IsValid())
        return pixels;
    {
        WindowDc screen(nullptr);
        BitBlt(copy.Dc(), 0, 0, copy.Width(), copy.Height(), screen.Dc(), place.left, place.top,
               SRCCOPY);
    }
    pixels.reserve(static_cast<size_t>(copy.Width()) * copy.Height());
    for (int y = 0; y < copy.Height(); ++y)
        for (int x = 0; x < copy.Width(); ++x)
            pixels.push_back(copy.Pixel(x, y));
    return pixels;
}

RECT PlaceOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

// Fewer than half of the pixels are as they were: what showed there is gone.
bool MostlyChanged(const std::vector<COLORREF>& now, const std::vector<COLORREF>& before) {
    if (now.size() != before.size())
        return false;
    size_t same = 0;
    for (size_t i = 0; i < now.size(); ++i)
        same += now[i] == before[i];
    return 2 * same < now.size();
}

// Waits until two looks a little apart agree, and gives that look.
std::vector<COLORREF> SettledScreen(const RECT& place) {
    std::vector<COLORREF> last = Screen(place);
    for (int i = 0; i < 200; ++i) {
        Sleep(30);
        std::vector<COLORREF> now = Screen(place);
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// Sends the program an empty message over and over from its own thread and keeps the
// longest wait for an answer.
class AnswerWatch {
  public:
    explicit AnswerWatch(HWND window)
        : thread_([this, window] {
              while (!stop_) {
                  const double start = Now();
                  DWORD_PTR result = 0;
                  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kGiveUpMs, &result);
                  const double waited = Now() - start;
                  double longest = longest_.load();
                  while (waited > longest && !longest_.compare_exchange_weak(longest, waited)) {
                  }
                  Sleep(2);
              }
          }) {}
    ~AnswerWatch() {
        stop_ = true;
        thread_.join();
    }
    // The longest wait since the last call.
    double TakeLongest() { return longest_.exchange(0); }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<double> longest_{0};
    std::thread thread_;
};

struct Figures {
    std::vector<double> colour, texture, ok;
    std::vector<double> unansweredColour, unansweredTexture, unansweredOk;
};

void Print(const char* what, const std::vector<double>& times) {
    std::printf("%-58s %9.1f ms  (max %.1f)\n", what, Median(times),
                times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()));
}

class Program {
  public:
    Program() {
        CreateDirectoryA("C:\\qwtest", nullptr);
        CreateDirectoryA(kDirectory, nullptr);
        const std::string exe = std::string(kDirectory) + "Quellwarden.exe";
        CopyFileA((ProgramDirectory() + "Quellwarden.exe").c_str(), exe.c_str(), FALSE);
        // The look's defaults, and no update check on the way.
        RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
        const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, ParametersKey);
        key.WriteDword("CurrentVersion", 30);
        key.WriteDword("NoUpdateCheck", 1);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        std::string commandLine = "\"" + exe + "\"";
        if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            kDirectory, &startup, &info))
            return;
        CloseHandle(info.hThread);
        process_.Reset(info.hProcess);
        id_ = info.dwProcessId;
        if (HWND splash = WaitForWindowWithChild(id_, kSplashTitle))
            PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        main_ = WaitForWindowWithChild(id_, kGrid);
    }
    ~Program() {
        if (main_)
            PostMessageA(main_, WM_COMMAND, IDCANCEL, 0);
        if (process_ && WaitForSingleObject(process_.Get(), 10000) != WAIT_OBJECT_0)
            TerminateProcess(process_.Get(), 1);
    }
    DWORD Id() const { return id_; }
    HWND Main() const { return main_; }

  private:
    UniqueHandle process_;
    DWORD id_ = 0;
    HWND main_ = nullptr;
};

// The cells of a texture strip, left to right.
std::vector<HWND> Cells(HWND strip) {
    std::vector<HWND> cells;
    for (HWND cell = GetWindow(strip, GW_CHILD); cell; cell = GetWindow(cell, GW_HWNDNEXT)) {
        if (IsWindowVisible(cell) && GetDlgCtrlID(cell) != kStripScrollBar)
            cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end(),
              [](HWND a, HWND b) { return PlaceOf(a).left < PlaceOf(b).left; });
    return cells;
}

size_t CountOf(const std::vector<COLORREF>& pixels, COLORREF colour) {
    return static_cast<size_t>(std::count(pixels.begin(), pixels.end(), colour));
}

// One round: open the options, pick a title colour, then a banner texture, then OK.
bool Round(const Program& program, AnswerWatch& watch, int round, Figures& figures) {
    PostMessageA(program.Main(), WM_COMMAND, MAKEWPARAM(kOptionsButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(program.Main(), kOptionsButton)));
    HWND options = WaitForWindowWithChild(program.Id(), kTitleColour);
    if (!options)
        return false;
    HWND banner = GetDlgItem(options, kBannerControl);
    const RECT dialogPlace = PlaceOf(options);
    const RECT bannerPlace = PlaceOf(banner);
    SettledScreen(dialogPlace);

    // The title colour goes from its dark blue (box 5) to blue (box 13) below it and back.
    const bool down = round % 2 == 0;
    const COLORREF chosen = kPickerColours[down ? 13 : 5].colour;
    PostMessageA(GetDlgItem(options, kTitleColour), BM_CLICK, 0, 0);
    HWND popup = nullptr;
    MsUntil(Now(), [&] {
        popup = FindWindowA("QuellwardenColourPopup", nullptr);
        return popup && IsWindowVisible(popup);
    });
    if (!popup)
        return false;
    const RECT popupPlace = PlaceOf(popup);
    const std::vector<COLORREF> popupShown = SettledScreen(popupPlace);
    PostMessageA(popup, WM_KEYDOWN, down ? VK_DOWN : VK_UP, 0);
    SettledScreen(popupPlace);
    watch.TakeLongest();
    double start = Now();
    PostMessageA(popup, WM_KEYDOWN, VK_RETURN, 0);
    figures.colour.push_back(MsUntil(start, [&] {
        return MostlyChanged(Screen(popupPlace), popupShown) &&
               CountOf(Screen(bannerPlace), chosen) > 20;
    }));
    SettledScreen(dialogPlace);
    figures.unansweredColour.push_back(watch.TakeLongest());

    // A banner texture: the visible cell after the selected one, or the first.
    const std::vector<HWND> cells = Cells(GetDlgItem(options, kBannerStrip));
    if (cells.size() < 2)
        return false;
    HWND cell = cells[static_cast<size_t>(round) % 2];
    const std::vector<COLORREF> preview = Screen(bannerPlace);
    watch.TakeLongest();
    start = Now();
    PostMessageA(cell, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(cell, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    figures.texture.push_back(
        MsUntil(start, [&] { return MostlyChanged(Screen(bannerPlace), preview); }));
    const std::vector<COLORREF> dialogShown = SettledScreen(dialogPlace);
    figures.unansweredTexture.push_back(watch.TakeLongest());

    watch.TakeLongest();
    start = Now();
    PostMessageA(options, WM_COMMAND, IDOK, 0);
    figures.ok.push_back(MsUntil(start, [&] {
        DWORD_PTR result = 0;
        return !IsWindow(options) && MostlyChanged(Screen(dialogPlace), dialogShown) &&
               SendMessageTimeoutA(program.Main(), WM_NULL, 0, 0, SMTO_NORMAL, 0, &result);
    }));
    SettledScreen(PlaceOf(program.Main()));
    figures.unansweredOk.push_back(watch.TakeLongest());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = std::max(1, argc > 1 ? std::atoi(argv[1]) : 5);
    Program program;
    if (!program.Main()) {
        std::printf("the program's main window did not come\n");
        return 1;
    }
    // The first tick fills the grid a second after the window shows.
    SettledScreen(PlaceOf(program.Main()));
    Sleep(1500);
    SettledScreen(PlaceOf(program.Main()));

    Figures figures;
    AnswerWatch watch(program.Main());
    for (int round = 0; round < repetitions; ++round) {
        if (!Round(program, watch, round, figures)) {
            std::printf("round %d: a window of the options did not come\n", round + 1);
            return 1;
        }
    }
    std::printf("== options dialog, %d rounds: medians\n", repetitions);
    Print("colour picked to popup gone and preview repainted:", figures.colour);
    Print("  longest unanswered message meanwhile:", figures.unansweredColour);
    Print("banner texture picked to preview repainted:", figures.texture);
    Print("  longest unanswered message meanwhile:", figures.unansweredTexture);
    Print("OK to dialog closed and the look applied:", figures.ok);
    Print("  longest unanswered message meanwhile:", figures.unansweredOk);
    return 0;
}
