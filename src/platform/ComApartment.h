#pragma once
// The thread's single-threaded COM apartment, entered for the owner's lifetime.

#include "platform/Win32.h"

#include <objbase.h>

class ComApartment {
  public:
    ComApartment() : entered_(SUCCEEDED(CoInitialize(nullptr))) {}
    ~ComApartment() {
        if (entered_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool Entered() const { return entered_; }

  private:
    bool entered_;
};
