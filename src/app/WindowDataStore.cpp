#include "app/WindowDataStore.h"

#include "platform/Registry.h"
#include "app/WindowPlacement.h"
#include "res/ProductInfo.h"

namespace {

constexpr char kWindowData[] = "WindowData";

WindowPlacement FromSystem(const WINDOWPLACEMENT& p) {
    return {p.flags,
            p.showCmd,
            {p.ptMinPosition.x, p.ptMinPosition.y},
            {p.ptMaxPosition.x, p.ptMaxPosition.y},
            {p.rcNormalPosition.left, p.rcNormalPosition.top, p.rcNormalPosition.right,
             p.rcNormalPosition.bottom}};
}

WINDOWPLACEMENT ToSystem(const WindowPlacement& p) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.flags = p.flags;
    placement.showCmd = p.showCmd;
    placement.ptMinPosition = {p.minPosition.x, p.minPosition.y};
    placement.ptMaxPosition = {p.maxPosition.x, p.maxPosition.y};
    placement.rcNormalPosition = {p.normalPosition.left, p.normalPosition.top,
                                  p.normalPosition.right, p.normalPosition.bottom};
    return placement;
}

// Centres the window in the work area of its monitor.
void Centre(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Placements are in workspace coordinates, which start at the top left of the primary
// monitor's work area: this is where that lies on the screen.
POINT WorkspaceOrigin() {
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
    return {primary.rcWork.left - primary.rcMonitor.left,
            primary.rcWork.top - primary.rcMonitor.top};
}

// A stored rectangle put where it can be seen: on the work area of the monitor nearest to
// it, and never smaller than the window is now (its template size, which is its minimum).
Rect OnNearestMonitor(HWND window, const Rect& stored) {
    const POINT origin = WorkspaceOrigin();
    const Point centre = NearestPointOf(stored);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(
        MonitorFromPoint({centre.x + origin.x, centre.y + origin.y}, MONITOR_DEFAULTTONEAREST),
        &monitor);
    const RECT& work = monitor.rcWork;
    const Rect area{work.left - origin.x, work.top - origin.y, work.right - origin.x,
                    work.bottom - origin.y};
    RECT now;
    GetWindowRect(window, &now);
    return FitIntoArea(stored, area, {now.right - now.left, now.bottom - now.top});
}

} // namespace

void SaveWindowData(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement))
        return;
    const WindowPlacement stored =
        PlacementToSave(FromSystem(placement), IsZoomed(window) != FALSE);
    RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write)
        .WriteString(kWindowData, FormatWindowData(stored));
}

bool RestoreWindowData(HWND window) {
    const std::string text = RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read)
                                 .ReadString(kWindowData)
                                 .value_or("");
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (text.empty()) {
        Centre(window);
        GetWindowPlacement(window, &placement);
        placement.showCmd = SW_SHOWNORMAL;
    } else {
        const auto parsed = ParseWindowData(text);
        if (!parsed)
            return false;
        WindowPlacement restored = PlacementToRestore(*parsed);
        restored.normalPosition = OnNearestMonitor(window, restored.normalPosition);
        placement = ToSystem(restored);
    }
    SetWindowPlacement(window, &placement);
    return true;
}
