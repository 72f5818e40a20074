#include "app/QuellwardenApp.h"

// The one application object, alive before the program's own code runs.
static QuellwardenApp theApp;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Nothing may unwind past this frame into the system's.
    try {
        return RunApplication(instance);
    } catch (...) {
        return 1;
    }
}
