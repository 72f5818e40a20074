#pragma once
// The five small operations on the program's registry key (ParametersKey).
// Each names its root, path and value; the read operations leave their
// out-parameter untouched when the value cannot be read.

#include "platform/Win32.h"
#include "res/ProductInfo.h"

#include <string>

// Makes sure the key exists; tells the user when it cannot be made.
int CreateBranch(HKEY root, const char* path);
LONG ReadDword(HKEY root, const char* path, const char* name, DWORD& out);
// At most 500 bytes, terminator included.
LONG ReadString(HKEY root, const char* path, const char* name, std::string& out);
LONG WriteDword(HKEY root, const char* path, const char* name, DWORD type, DWORD value);
// As WriteDword, but makes the key first when it is missing, silently: the update
// check runs from the splash, before the main window has made the key.
LONG CreateAndWriteDword(HKEY root, const char* path, const char* name, DWORD type, DWORD value);
LONG WriteString(HKEY root, const char* path, const char* name, DWORD type,
                 const std::string& text);
