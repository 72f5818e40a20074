#pragma once
// Every file the program writes lies beside its own executable.

#include <string>

// The executable's full path.
std::string ModuleFileName();
// Drive and directory of the executable, ending in a backslash.
std::string ProgramDirectory();
// fileName in the program's directory.
std::string ProgramFile(const std::string& fileName);
// The executable's file name without directory and extension.
std::string ModuleBaseName();
