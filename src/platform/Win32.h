#pragma once
// The one place that pulls in the Windows headers, with the settings every
// Win32 file of the program shares.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
