#include "app/QuellwardenApp.h"

// The one application object, alive before the program's own code runs.
static QuellwardenApp theApp;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Nothing may unwind past this frame into the system's.
    try {
        return RunApplication();
    } catch (...) {
        return 1;
    }
}
