// What a grid refresh, a scan pass and the idle tick cost next to the bare
// system calls they rest on, with 200 and then 500 extra processes running.
//
//   qw_grid_bench [repetitions]   (default 15)
//
// The bare enumeration is one native process query, then for each process an
// open and its image name; the bare scan is one tool-help snapshot walked to
// its end.

#include "GridHost.h"
#include "app/ProcessGrid.h"
#include "platform/Handle.h"
#include "platform/ModuleDirectory.h"
#include "process/ProcessKiller.h"
#include "process/ProcessSnapshot.h"
#include "scan/ScanEngine.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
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

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

double MedianOf(int repetitions, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(Milliseconds(work));
    return Median(times);
}

// Lets the grid paint what the last refresh changed, outside the timed part.
void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

using QueryFn = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);

// The platform's own cost of what a refresh must learn; returns the process count.
size_t BareEnumeration(QueryFn query, std::vector<uint8_t>& buffer) {
    ULONG needed = 0;
    while (static_cast<ULONG>(
               query(5, buffer.data(), static_cast<ULONG>(buffer.size()), &needed)) == 0xC0000004)
        buffer.resize(std::max<size_t>(needed, buffer.size() * 2));
    size_t count = 0;
    wchar_t path[MAX_PATH];
    for (size_t offset = 0;;) {
        const uint8_t* record = buffer.data() + offset;
        DWORD id = 0, next = 0;
        std::memcpy(&id, record + 68, sizeof id);
        std::memcpy(&next, record, sizeof next);
        ++count;
        if (id > 10) {
            if (HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, id)) {
                GetProcessImageFileNameW(process, path, MAX_PATH);
                CloseHandle(process);
            }
        }
        if (next == 0)
            return count;
        offset += next;
    }
}

void BareToolHelpWalk() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
    }
    CloseHandle(snapshot);
}

struct Silent : KillQuestions, KillLog {
    bool ConfirmCriticalKill(const std::string&, ProcessId, CriticalKind) override { return false; }
    bool ConfirmForcedKill(const std::string&) override { return false; }
    void Entry(const std::string&) override {}
};

// Windowless helper processes, each from its own copy of the executable, as
// a real machine runs many different programs.
class Helpers {
  public:
    void StartUpTo(int count) {
        CreateDirectoryA("C:\\qwtest", nullptr);
        CreateDirectoryA(kHelperDirectory, nullptr);
        const std::string source = ProgramDirectory() + "qw_silent.exe";
        for (int i = static_cast<int>(files_.size()); i < count; ++i) {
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

    size_t Count() const { return processes_.size(); }

  private:
    std::vector<std::string> files_;
    std::vector<UniqueHandle> processes_;
};

// The grid in its window, shown and painted empty, as the main window is
// before its first tick fills the grid.
struct GridWindow : GridHost {
    GridWindow()
        : GridHost("grid bench", WS_VISIBLE, 1000, 700),
          grid(list, LoadIconA(nullptr, MAKEINTRESOURCEA(32512))) {
        grid.Setup(400, 12, 0);
        UpdateWindow(frame);
        PumpMessages();
    }
    // A refresh as the user sees it: the rows, then the visible ones painted
    // (their icons are asked of the shell, off this thread).
    int Refresh() {
        const int rows = grid.RefreshList();
        UpdateWindow(list);
        return rows;
    }
    // Until the icons of the painted rows are in and drawn.
    void AwaitIcons() {
        MSG msg;
        while (grid.IconsPending() > 0) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
        }
        UpdateWindow(list);
    }
    ProcessGrid grid;
};

// Where a first refresh goes, step by step, each the median of its repetitions.
struct FirstRefresh {
    std::vector<double> total, snapshot, fill, sort, paint, icons;
};

void MeasureFirstRefresh(FirstRefresh& times, int& rows) {
    {
        GridWindow window;
        times.total.push_back(Milliseconds([&] { rows = window.Refresh(); }));
        times.icons.push_back(Milliseconds([&] { window.AwaitIcons(); }));
        PumpMessages();
    }
    GridWindow window;
    SnapshotResult pass;
    times.snapshot.push_back(Milliseconds([&] { pass = ProcessLister().Take(); }));
    times.fill.push_back(Milliseconds([&] { window.grid.Show(pass.entries); }));
    times.sort.push_back(Milliseconds([&] { window.grid.SortByColumn(1); }));
    times.paint.push_back(Milliseconds([&] { UpdateWindow(window.list); }));
    window.AwaitIcons();
    PumpMessages();
}

void Measure(size_t extra, int repetitions, QueryFn query) {
    std::vector<uint8_t> buffer(1 << 20);
    size_t processes = BareEnumeration(query, buffer);
    const double bare = MedianOf(repetitions, [&] { processes = BareEnumeration(query, buffer); });

    int rows = 0;
    FirstRefresh first;
    for (int i = 0; i < repetitions; ++i)
        MeasureFirstRefresh(first, rows);
    GridWindow window;
    window.Refresh();
    window.AwaitIcons();
    std::vector<double> steady;
    for (int i = 0; i < repetitions; ++i) {
        steady.push_back(Milliseconds([&] { rows = window.Refresh(); }));
        PumpMessages();
    }

    ScanList list;
    for (int i = 0; i < ScanList::kMaxNames; ++i)
        list.names[static_cast<size_t>(i)] = "no_such_program_" + std::to_string(i) + ".exe";
    list.count = ScanList::kMaxNames;
    Silent silent;
    const double scan = MedianOf(repetitions, [&] {
        ProcessKiller pass;
        KillBatch batch = PassBatch(
            list, [](std::string_view ansi) { return std::u16string(ansi.begin(), ansi.end()); });
        pass.KillTargets(batch, {.resolveByName = true}, silent, silent);
    });
    const double walk = MedianOf(repetitions, BareToolHelpWalk);

    ScanEngine engine;
    ScanList idle;     // scanning off, as most of the time
    engine.Tick(idle); // the first tick fills the grid
    constexpr int kTicks = 1000000;
    const double ticks = Milliseconds([&] {
        for (int i = 0; i < kTicks; ++i)
            engine.Tick(idle);
    });

    std::printf("\n== %u extra processes: %u processes listed, %d grid rows\n",
                static_cast<unsigned>(extra), static_cast<unsigned>(processes), rows);
    std::printf("%-44s %9.2f ms\n", "bare enumeration (query, open, image name):", bare);
    std::printf("%-44s %9.2f ms   ratio %.2f\n",
                "first refresh (new grid, shown rows painted):", Median(first.total),
                Median(first.total) / bare);
    const std::pair<const char*, const std::vector<double>*> steps[] = {
        {"  snapshot (query, open, image name, texts):", &first.snapshot},
        {"  row fill and column sizing:", &first.fill},
        {"  sort by name:", &first.sort},
        {"  paint of the shown rows:", &first.paint},
    };
    for (const auto& [step, times] : steps)
        std::printf("%-44s %9.2f ms   ratio %.2f\n", step, Median(*times), Median(*times) / bare);
    std::printf("%-44s %9.2f ms\n",
                "then icons of the shown rows (off the UI thread):", Median(first.icons));
    std::printf("%-44s %9.2f ms   ratio %.2f\n",
                "steady refresh (same processes, painted):", Median(steady), Median(steady) / bare);
    std::printf("%-44s %9.2f ms\n", "bare tool-help snapshot walk:", walk);
    std::printf("%-44s %9.2f ms   ratio %.2f\n", "scan pass of 20 names matching nothing:", scan,
                scan / walk);
    std::printf("%-44s %9.1f ns\n", "idle tick (scanning off, nothing due):", ticks * 1e6 / kTicks);
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = std::max(1, argc > 1 ? std::atoi(argv[1]) : 15);
    const auto query = reinterpret_cast<QueryFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "ZwQuerySystemInformation")));
    if (!query)
        return 1;

    const size_t before = TakeProcessSnapshot().entries.size();
    Helpers helpers;
    for (const int extra : {200, 500}) {
        helpers.StartUpTo(extra);
        // Wait until every helper shows in the list (a started process may take a moment).
        for (int waited = 0;
             waited < 600 && TakeProcessSnapshot().entries.size() < before + helpers.Count();
             ++waited)
            Sleep(100);
        Measure(helpers.Count(), repetitions, query);
    }
    return 0;
}
