#include "platform/ModuleDirectory.h"

#include "platform/Win32.h"

std::string ModuleFileName() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH - 1);
    return std::string(path, length);
}

std::string ProgramDirectory() {
    const std::string path = ModuleFileName();
    return path.substr(0, path.find_last_of("\\/:") + 1);
}

std::string ProgramFile(const std::string& fileName) {
    return ProgramDirectory() + fileName;
}

std::string ModuleBaseName() {
    const std::string path = ModuleFileName();
    std::string name = path.substr(path.find_last_of("\\/:") + 1);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
