#pragma once
// A text file read line by line: each line at most 2,048 bytes with its
// terminator, without the blanks and line breaks at its end.

#include "platform/Win32.h"

#include <optional>
#include <string>
#include <vector>

class LineFile {
  public:
    // Opens path for reading while others may go on writing or deleting it, and
    // takes what it holds at that moment. The error of a failed open (for
    // OpenFailureText), nothing once the lines are in.
    std::optional<DWORD> Open(const std::string& path);
    // The next line into Line(); false at the end of the file.
    bool ReadLine();
    const std::string& Line() const { return line_; }

  private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
    std::string line_;
};

// "Unable to Open File ... " with the cause of a failed open.
std::string OpenFailureText(DWORD error);
