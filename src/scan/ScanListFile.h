#pragma once
// Reading and writing "Quellwarden.skl" beside the executable.

#include "platform/AppMessageBox.h"
#include "scan/ScanList.h"

#include <optional>
#include <string>

// The file's full path.
std::string ScanListPath();

// Fills list from the file. A missing file leaves the defaults silently; for a
// file of another format, an empty, damaged, unreadable or too large one the
// message names it and the cause, and the list keeps the values it had; a count
// outside 0 to 20 is kept within them and told. The file is never changed.
std::optional<AppMessage> LoadScanList(const std::string& path, ScanList& list);

// Writes the list (its active flag is not stored); the message for a failure names
// the file, which then holds the list it held before.
std::optional<AppMessage> SaveScanList(const std::string& path, const ScanList& list);
