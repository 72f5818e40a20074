#include "TestSupport.h"

#include "platform/AnsiText.h"
#include "platform/ModuleDirectory.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <cstdio>
#include <functional>

std::string BinDirectory() {
    return ProgramDirectory();
}

namespace {

void RemoveTree(const std::string& directory) {
    WIN32_FIND_DATAA found;
    UniqueFind search(FindFirstFileA((directory + "*").c_str(), &found));
    if (search) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = directory + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path + "\\");
                RemoveDirectoryA(path.c_str());
            } else {
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search.Get(), &found));
    }
}

} // namespace

TestDirectory::TestDirectory() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    CreateDirectoryA("C:\\qwtest", nullptr);
    path_ = std::string("C:\\qwtest\\") + test->test_suite_name() + "." + test->name() + "\\";
    for (char& c : path_)
        if (c == '/')
            c = '_';
    CreateDirectoryA(path_.c_str(), nullptr);
    RemoveTree(path_);
    char tag[16];
    std::snprintf(tag, sizeof tag, "%06x",
                  static_cast<unsigned>(std::hash<std::string>{}(path_)&0xFFFFFF));
    tag_ = tag;
}

std::string TestDirectory::Helper(const std::string& kind) const {
    return CopyFromBin("qw_" + kind + ".exe", HelperName(kind));
}

std::u16string TestDirectory::HelperName(const std::u16string& kind) const {
    return kind + u"_" + FromAnsi(tag_) + u".exe";
}

std::string TestDirectory::CopyFromBin(const std::string& fileName,
                                       const std::string& asName) const {
    return ToAnsi(CopyFromBin(fileName, FromAnsi(asName.empty() ? fileName : asName)));
}

std::u16string TestDirectory::CopyFromBin(const std::string& fileName,
                                          const std::u16string& asName) const {
    const std::u16string target = FromAnsi(path_) + asName;
    EXPECT_TRUE(CopyFileW(AsWide(FromAnsi(BinDirectory() + fileName)), AsWide(target), FALSE))
        << ToAnsi(target);
    return target;
}

RunningProcess::RunningProcess(const std::string& exePath, const std::string& arguments)
    : RunningProcess(FromAnsi(exePath), FromAnsi(arguments)) {
}

RunningProcess::RunningProcess(const std::u16string& exePath, const std::u16string& arguments) {
    std::u16string commandLine =
        u"\"" + exePath + u"\"" + (arguments.empty() ? u"" : u" " + arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const std::u16string directory = exePath.substr(0, exePath.find_last_of(u'\\') + 1);
    if (CreateProcessW(AsWide(exePath), reinterpret_cast<wchar_t*>(commandLine.data()), nullptr,
                       nullptr, FALSE, 0, nullptr, AsWide(directory), &startup, &info)) {
        const UniqueHandle thread(info.hThread); // not needed
        process_.Reset(info.hProcess);
        id_ = info.dwProcessId;
    }
    EXPECT_TRUE(process_) << "could not start " << ToAnsi(exePath);
}

RunningProcess::~RunningProcess() {
    if (process_ && IsRunning()) {
        TerminateProcess(process_.Get(), 1);
        WaitForExit(5000);
    }
}

bool RunningProcess::SetPriority(DWORD priorityClass) const {
    return SetPriorityClass(process_.Get(), priorityClass);
}

bool RunningProcess::IsRunning() const {
    return process_ && !WaitForExit(0);
}

bool RunningProcess::WaitForExit(DWORD milliseconds) const {
    return WaitForSingleObject(process_.Get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD RunningProcess::ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(process_.Get(), &code);
    return code;
}

HWND RunningProcess::WaitForWindow(DWORD milliseconds) const {
    const std::string title = "qw helper " + std::to_string(id_);
    HWND window = nullptr;
    if (!WaitUntil([&] { return (window = FindWindowA("QwTestHelper", title.c_str())); },
                   milliseconds))
        ADD_FAILURE() << "no window " << title;
    return window;
}

ServiceMap RunningServices() {
    ServiceMap services;
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE);
    EXPECT_TRUE(manager);
    std::vector<BYTE> buffer(256 * 1024);
    DWORD needed = 0, count = 0, resume = 0;
    EXPECT_TRUE(EnumServicesStatusExA(manager, SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_ACTIVE,
                                      buffer.data(), static_cast<DWORD>(buffer.size()), &needed,
                                      &count, &resume, nullptr));
    const auto* entries = reinterpret_cast<const ENUM_SERVICE_STATUS_PROCESSA*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        services[entries[i].ServiceStatusProcess.dwProcessId].emplace_back(
            entries[i].lpServiceName);
    CloseServiceHandle(manager);
    return services;
}

std::string ImageName(DWORD id) {
    UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more;
         more = Process32Next(snapshot.Get(), &entry)) {
        if (entry.th32ProcessID == id)
            return entry.szExeFile;
    }
    return {};
}

std::string ReadFileBytes(const std::string& path) {
    return ReadWholeFile(path, kShareAll).bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    WriteWholeFile(path, bytes, kShareAll);
}

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

MessageBoxAnswerer::MessageBoxAnswerer(std::string caption, int button, DWORD processId)
    : caption_(std::move(caption)), button_(button), processId_(processId),
      desktop_(GetThreadDesktop(GetCurrentThreadId())), watcher_([this] { Watch(); }) {
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    stop_ = true;
    watcher_.join();
}

std::vector<std::string> MessageBoxAnswerer::Texts() {
    std::lock_guard lock(mutex_);
    return texts_;
}

void MessageBoxAnswerer::Watch() {
    // The boxes come on the desktop of the thread that made the answerer.
    SetThreadDesktop(desktop_);
    while (!stop_) {
        // Only the process's boxes: test programs run side by side with the same caption.
        HWND box = nullptr;
        while ((box = FindWindowExA(nullptr, box, "#32770", caption_.c_str()))) {
            DWORD owner = 0;
            GetWindowThreadProcessId(box, &owner);
            if (owner == processId_)
                break;
        }
        if (box && IsWindowVisible(box)) {
            char text[2048] = {};
            // The message text is the box's static control 0xFFFF.
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
            {
                std::lock_guard lock(mutex_);
                texts_.emplace_back(text);
            }
            SendMessageA(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
            while (IsWindow(box) && !stop_)
                Sleep(10);
        }
        Sleep(20);
    }
}
