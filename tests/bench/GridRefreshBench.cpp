// How long one grid refresh takes next to the bare process enumeration it
// rests on, with a few hundred processes running.
//
//   qw_grid_bench [helpers [repetitions]]   (defaults 200 and 15)

#include "app/ProcessGrid.h"
#include "platform/Handle.h"
#include "platform/ModuleDirectory.h"
#include "process/ProcessSnapshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kHelperDirectory[] = "C:\\qwtest\\bench\\";

double Milliseconds(const std::function<void()>& work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

struct Figures {
    double median, lowest, highest;
};

Figures Summary(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return {median, times.front(), times.back()};
}

void Print(const char* what, const Figures& f, size_t runs) {
    std::printf("%-36s median %8.2f ms  (min %.2f, max %.2f, %u runs)\n", what, f.median, f.lowest,
                f.highest, static_cast<unsigned>(runs));
}

// Lets the grid paint what the last refresh changed, outside the timed part.
void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

// Windowless helper processes, each from its own copy of the executable, as
// a real machine runs many different programs.
class Helpers {
  public:
    explicit Helpers(int count) {
        CreateDirectoryA("C:\\qwtest", nullptr);
        CreateDirectoryA(kHelperDirectory, nullptr);
        const std::string source = ProgramDirectory() + "qw_silent.exe";
        for (int i = 0; i < count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "%sbench_%03d.exe", kHelperDirectory, i);
            if (!CopyFileA(source.c_str(), name, FALSE))
                continue;
            files_.push_back(name);
            STARTUPINFOA startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION info{};
            std::string commandLine = std::string("\"") + name + "\"";
            if (CreateProcessA(name, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               kHelperDirectory, &startup, &info)) {
                CloseHandle(info.hThread);
                processes_.emplace_back(info.hProcess);
            }
        }
    }
    ~Helpers() {
        for (const UniqueHandle& process : processes_)
            TerminateProcess(process.Get(), 0);
        for (const UniqueHandle& process : processes_)
            WaitForSingleObject(process.Get(), 5000);
        processes_.clear();
        for (const std::string& file : files_)
            DeleteFileA(file.c_str());
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    size_t Count() const { return processes_.size(); }

  private:
    std::vector<std::string> files_;
    std::vector<UniqueHandle> processes_;
};

} // namespace

int main(int argc, char** argv) {
    const int helperCount = argc > 1 ? std::atoi(argv[1]) : 200;
    const int repetitions = std::max(1, argc > 2 ? std::atoi(argv[2]) : 15);

    const size_t before = TakeProcessSnapshot().entries.size();
    Helpers helpers(helperCount);
    // Wait until every helper shows in the list (a started process may take a moment).
    for (int waited = 0;
         waited < 600 && TakeProcessSnapshot().entries.size() < before + helpers.Count(); ++waited)
        Sleep(100);

    HWND frame = CreateWindowExA(0, "STATIC", "grid bench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700,
                                 nullptr, nullptr, nullptr, nullptr);
    HWND list = CreateWindowExA(
        0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0,
        0, 1000, 700, frame, reinterpret_cast<HMENU>(1018), nullptr, nullptr);
    int rows = 0;
    {
        ProcessGrid grid(list, LoadIconA(nullptr, MAKEINTRESOURCEA(32512)));
        grid.Setup(400, 12, 0);

        // One of each first, so that the first timed runs pay no start-up costs.
        size_t processes = TakeProcessSnapshot().entries.size();
        rows = grid.RefreshList();
        PumpMessages();

        std::vector<double> enumeration, refresh;
        for (int i = 0; i < repetitions; ++i) {
            enumeration.push_back(
                Milliseconds([&] { processes = TakeProcessSnapshot().entries.size(); }));
            refresh.push_back(Milliseconds([&] { rows = grid.RefreshList(); }));
            PumpMessages();
        }

        std::printf("helpers started: %u; processes enumerated: %u; grid rows: %d\n",
                    static_cast<unsigned>(helpers.Count()), static_cast<unsigned>(processes), rows);
        const Figures bare = Summary(enumeration);
        const Figures filled = Summary(refresh);
        Print("enumeration (TakeProcessSnapshot):", bare, enumeration.size());
        Print("grid refresh (RefreshList):", filled, refresh.size());
        std::printf("ratio refresh / enumeration (medians): %.2f\n", filled.median / bare.median);
    }
    DestroyWindow(frame);
    return rows > 0 ? 0 : 1;
}
