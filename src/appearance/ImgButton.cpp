#include "appearance/ImgButton.h"

#include "appearance/BannerGeometry.h"
#include "platform/Gdi.h"
#include "platform/MouseLeave.h"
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

bool ImgButton::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED || !clicked_)
        return false;
    result = 0;
    // The click may close the window this button sits on: nothing of it is used after.
    clicked_(Id());
    return true;
}

bool ImgButton::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        Paint();
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        ShowFace(normal_ + 2);
        break;
    case WM_LBUTTONUP:
        // The push button's own handling tells the banner of a release over it (BN_CLICKED).
        pressed_ = false;
        break;
    case WM_MOUSEMOVE: {
        const int wanted = !IsInside(Handle(), lParam) ? normal_
                           : pressed_                  ? normal_ + 2
                                                       : normal_ + 1;
        if (wanted != faceId_)
            ShowFace(wanted);
        TrackMouseLeave(Handle());
        break;
    }
    case WM_MOUSELEAVE:
        ShowFace(normal_);
        result = 0;
        return true;
    default:
        break;
    }
    return false;
}
