#include "VersionServer.h"

#include "ProgramDriver.h"
#include "platform/Handle.h"

#include <cstdlib>

namespace {

constexpr char kInternetSettings[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// Wine's own name of a Windows path on the Unix side.
std::string UnixPath(const std::string& windowsPath) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    wchar_t wide[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide, MAX_PATH);
    char* unix = toUnix ? toUnix(wide) : nullptr;
    const std::string path = unix ? unix : "";
    if (unix)
        HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

// A Unix path as Wine's drive Z: shows it.
std::string OnDriveZ(std::string path) {
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return "Z:" + path;
}

void SetProxy(const std::string& server) {
    HKEY created = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kInternetSettings, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &created, nullptr) != ERROR_SUCCESS)
        return;
    const UniqueRegistryKey owner(created);
    HKEY key = owner.Get();
    const DWORD enable = server.empty() ? 0 : 1;
    RegSetValueExA(key, "ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&enable),
                   sizeof enable);
    if (server.empty())
        RegDeleteValueA(key, "ProxyServer");
    else
        RegSetValueExA(key, "ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(server.c_str()),
                       static_cast<DWORD>(server.size() + 1));
}

// The server's argument for one answer; bodies go to files of their own.
std::string ArgumentOf(const VersionServer::Answer& answer, const std::string& bodyFile) {
    switch (answer.fault) {
    case VersionServer::Fault::Silent:
        return "--silent";
    case VersionServer::Fault::Stall:
        return "--stall";
    case VersionServer::Fault::Reset:
        return "--reset";
    case VersionServer::Fault::None:
        break;
    }
    if (answer.status == 301)
        return "301=" + answer.body;
    WriteFileBytes(bodyFile, answer.body);
    return std::to_string(answer.status) + "=" + UnixPath(bodyFile);
}

} // namespace

VersionServer::VersionServer(const TestDirectory& dir, const std::string& reply)
    : VersionServer(dir, std::vector<Answer>{{200, reply}}) {
}

VersionServer::VersionServer(const TestDirectory& dir, const std::vector<Answer>& answers)
    : portFile_(dir.File("server.port")) {
    // A Unix program gets its arguments as they are: Unix paths after its own.
    std::vector<std::string> arguments{OnDriveZ(QW_PYTHON3), std::string(QW_VERSION_SERVER),
                                       UnixPath(portFile_)};
    for (size_t i = 0; i < answers.size(); ++i)
        arguments.push_back(
            ArgumentOf(answers[i], dir.File("answer" + std::to_string(i) + ".txt")));
    std::string line;
    for (const std::string& argument : arguments)
        line.append(line.empty() ? "\"" : " \"").append(argument).append("\"");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return;
    UniqueHandle(started.hThread).Reset();
    UniqueHandle(started.hProcess).Reset();
    WaitUntil([&] { return std::atoi(ReadFileBytes(portFile_).c_str()) > 0; }, 10000);
    port_ = std::atoi(ReadFileBytes(portFile_).c_str());
    if (port_ > 0)
        SetProxy("127.0.0.1:" + std::to_string(port_));
}

VersionServer::~VersionServer() {
    if (port_ == 0)
        return;
    SetProxy({});
    // The server ends when its port file is gone.
    DeleteFileA(portFile_.c_str());
}

std::string VersionServer::Requests() const {
    return ReadFileBytes(portFile_ + ".requests");
}
