#pragma once
// The one place that pulls in the Windows headers, with the settings every
// Win32 file of the program shares.
//
// The program calls the A functions: its texts live in the system's ANSI code page,
// as its log and its scan file keep them. A text Windows gives wide and that
// must stay whole (a process's path, a menu item naming it) stays wide up to the W
// call that uses it. Subclassing (Control) uses the W functions for another reason:
// the common controls are Unicode windows, and a procedure of ours set with the W
// functions passes their messages on as they came, with no conversion to ANSI and
// back, which would cost every message a translation and lose each character the
// code page cannot hold.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
