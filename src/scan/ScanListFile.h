#pragma once
// Reading and writing "Quellwarden.skl" beside the executable.

#include "scan/ScanList.h"

#include <string>

// The file's full path.
std::string ScanListPath();

// Fills list from the file. A missing file leaves the defaults silently; a file
// of another format, an empty, damaged, unreadable or too large one is reported
// in a message box naming it and the cause, and the list keeps the values it had;
// a count outside 0 to 20 is kept within them and reported. The file is never
// changed.
void LoadScanList(const std::string& path, ScanList& list);

// Writes the list (its active flag is not stored); reports a failure naming the file,
// which then holds the list it held before.
bool SaveScanList(const std::string& path, const ScanList& list);
