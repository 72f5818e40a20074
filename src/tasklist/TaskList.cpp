// TaskList.exe: the one question Quellwarden asks of the system's task-list
// utility, answered from the service control manager:
//
//     TaskList.exe /svc /fi "PID eq N" /FO csv /NH
//
// prints "<image name>","<id>","<Service1>,<Service2>,..." for that process
// ("N/A" when it carries no service), or the utility's information line when
// no process has that id.

#include "platform/AsciiCase.h"
#include "platform/Handle.h"
#include "platform/SystemError.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char kUsage[] = "Usage: TaskList.exe /svc /fi \"PID eq <process id>\" /FO csv /NH\n";

bool IsSwitch(const char* argument, const char* name) {
    return EqualsIgnoringAsciiCase(argument, name);
}

// "PID eq N", keywords in any case, blanks between the words.
std::optional<DWORD> ParseFilter(const char* filter) {
    char keyword[8] = {}, op[8] = {}, number[16] = {}, rest[2] = {};
    if (std::sscanf(filter, " %7s %7s %15s %1s", keyword, op, number, rest) != 3)
        return std::nullopt;
    if (!IsSwitch(keyword, "PID") || !IsSwitch(op, "eq"))
        return std::nullopt;
    const size_t digits = std::strlen(number);
    if (digits > 10 || std::strspn(number, "0123456789") != digits)
        return std::nullopt;
    const unsigned long long id = std::strtoull(number, nullptr, 10);
    if (id > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<DWORD>(id);
}

// Each of the four switches exactly once, in any order; the process id of the filter.
std::optional<DWORD> ParseArguments(int argc, char** argv) {
    bool services = false, format = false, noHeader = false;
    std::optional<DWORD> id;
    for (int i = 1; i < argc; ++i) {
        if (IsSwitch(argv[i], "/svc") && !services) {
            services = true;
        } else if (IsSwitch(argv[i], "/NH") && !noHeader) {
            noHeader = true;
        } else if (IsSwitch(argv[i], "/FO") && !format && i + 1 < argc &&
                   IsSwitch(argv[i + 1], "csv")) {
            format = true;
            ++i;
        } else if (IsSwitch(argv[i], "/fi") && !id && i + 1 < argc) {
            id = ParseFilter(argv[++i]);
            if (!id)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!services || !format || !noHeader)
        return std::nullopt;
    return id;
}

void PrintSystemError(const char* what) {
    const std::string text = SystemErrorLine(GetLastError());
    std::fprintf(stderr, "ERROR: %s: %s\n", what, text.empty() ? "unknown error" : text.c_str());
}

// False when the processes cannot be listed; name stays empty when none has the id.
bool FindImageName(DWORD id, std::string& name) {
    const UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return false;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more && name.empty();
         more = Process32Next(snapshot.Get(), &entry)) {
        if (entry.th32ProcessID == id)
            name = entry.szExeFile;
    }
    return true;
}

using ServiceManager = std::unique_ptr<SC_HANDLE__, decltype(&CloseServiceHandle)>;

// The names of the running services of process id, in the manager's order.
std::optional<std::vector<std::string>> ServicesOf(DWORD id) {
    ServiceManager manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE),
                           &CloseServiceHandle);
    if (!manager)
        return std::nullopt;

    // A call hands out at most 256 KiB on Windows, so this usually takes one.
    constexpr size_t kMaxBuffer = 16 * 1024 * 1024;
    std::vector<BYTE> buffer(256 * 1024);
    std::vector<std::string> names;
    DWORD resume = 0;
    for (;;) {
        DWORD needed = 0, count = 0;
        const BOOL complete = EnumServicesStatusExA(
            manager.get(), SC_ENUM_PROCESS_INFO, SERVICE_WIN32, SERVICE_ACTIVE, buffer.data(),
            static_cast<DWORD>(buffer.size()), &needed, &count, &resume, nullptr);
        const DWORD error = complete ? ERROR_SUCCESS : GetLastError();
        if (complete || error == ERROR_MORE_DATA) {
            const auto* services =
                reinterpret_cast<const ENUM_SERVICE_STATUS_PROCESSA*>(buffer.data());
            for (DWORD i = 0; i < count; ++i) {
                if (services[i].ServiceStatusProcess.dwProcessId == id)
                    names.emplace_back(services[i].lpServiceName);
            }
        }
        if (complete)
            return names;
        if (error == ERROR_MORE_DATA && count > 0)
            continue; // the next page, from the resume handle
        // Not even one entry fitted. Wine answers that with ERROR_INSUFFICIENT_BUFFER and
        // no size, leaving half-written entries behind: start over with a larger buffer.
        if ((error != ERROR_MORE_DATA && error != ERROR_INSUFFICIENT_BUFFER) ||
            buffer.size() >= kMaxBuffer)
            return std::nullopt;
        buffer.resize(std::max<size_t>(needed, buffer.size() * 2));
        names.clear();
        resume = 0;
    }
}

std::string Joined(const std::vector<std::string>& names) {
    if (names.empty())
        return "N/A";
    std::string text = names.front();
    for (size_t i = 1; i < names.size(); ++i)
        text += "," + names[i];
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<DWORD> id = ParseArguments(argc, argv);
    if (!id) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    std::string image;
    if (!FindImageName(*id, image)) {
        PrintSystemError("the processes cannot be listed");
        return 1;
    }
    if (image.empty()) {
        // stdout is in text mode: every "\n" goes out as CR LF.
        std::puts("INFO: No tasks are running which match the specified criteria.");
        return 0;
    }
    const auto services = ServicesOf(*id);
    if (!services) {
        PrintSystemError("the service control manager cannot be read");
        return 1;
    }
    std::printf("\"%s\",\"%lu\",\"%s\"\n", image.c_str(), static_cast<unsigned long>(*id),
                Joined(*services).c_str());
    return 0;
}
