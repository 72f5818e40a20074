#include "appearance/ImgButton.h"

#include "appearance/BannerGeometry.h"
#include "platform/Gdi.h"
#include "platform/PictureFit.h"

#include <windowsx.h>

namespace {

bool IsInside(HWND window, LPARAM lParam) {
    RECT client;
    GetClientRect(window, &client);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, point);
}

} // namespace

void ImgButton::SetImages(int base) {
    normal_ = base;
}

bool ImgButton::LoadFace(int id) {
    faceId_ = id;
    // The faces are a little larger than the button: shrink them to fill it.
    return face_.Load(id, "IDR_IMG", kPictureStretch);
}

void ImgButton::ShowFace(int id) {
    LoadFace(id);
    InvalidateRect(Handle(), nullptr, FALSE);
}

void ImgButton::Paint() {
    PaintScope paint(Handle());
    if (face_.IsLoaded())
        face_.Draw(paint.Dc(), RECT{0, 0, kCaptionButtonSize, kCaptionButtonSize});
}

LRESULT ImgButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 0;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        ShowFace(normal_ + 2);
        break;
    case WM_LBUTTONUP: {
        pressed_ = false;
        HWND window = Handle();
        if (IsInside(window, lParam)) {
            SendMessageA(GetParent(window), kCaptionButtonMessage, Id(), 0);
            // The click may have closed the window this button sits on.
            if (!Handle())
                return 0;
        }
        break;
    }
    case WM_MOUSEMOVE: {
        const int wanted = !IsInside(Handle(), lParam) ? normal_
                           : pressed_                  ? normal_ + 2
                                                       : normal_ + 1;
        if (wanted != faceId_)
            ShowFace(wanted);
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 1};
        TrackMouseEvent(&track);
        break;
    }
    case WM_MOUSELEAVE:
        ShowFace(normal_);
        return 0;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}
