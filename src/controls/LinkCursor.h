#pragma once
// The hand the program's links show: the help viewer's pointing hand (cursor
// 106 of winhlp32.exe in the Windows directory), or the system's hand where
// that viewer has none.

#include "platform/Handle.h"

class LinkCursor {
  public:
    LinkCursor();
    HCURSOR Get() const { return copied_ ? static_cast<HCURSOR>(copied_.Get()) : system_; }

  private:
    UniqueIcon copied_; // a copy is ours to destroy; the system's hand is shared
    HCURSOR system_ = nullptr;
};
