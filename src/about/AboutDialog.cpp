#include "about/AboutDialog.h"

#include "about/CreditsDialog.h"
#include "platform/PictureFit.h"
#include "platform/WaitCursor.h"
#include "platform/WindowRect.h"
#include "res/ResourceIds.h"
#include "res/Version.h"
#include "update/UpdateDialog.h"

#include <winsock2.h>

namespace {

constexpr int kEmblem = 1000;
constexpr int kPictureArea = 1020;
constexpr int kProductLine = 1022;
constexpr int kSessionFrame = 1028;
constexpr int kContactsFrame = 1029;
// The template's own texts: author, copyright, the two link labels, the disclaimer.
constexpr int kTemplateTexts[] = {1023, 1024, 1025, 1026, 1012};
constexpr int kPicture = 140;
constexpr char kContact[] = "quellwarden@velmor.example";
constexpr char kWebSiteAddress[] = "http://www.velmor.example";

struct SessionInfo {
    std::string computerName = "Unknown";
    std::string loginName;
    std::string address; // dotted IPv4, empty when unknown
};

SessionInfo GatherSessionInfo() {
    SessionInfo session;
    WSADATA sockets;
    if (WSAStartup(MAKEWORD(2, 0), &sockets) == 0) {
        char host[255] = {};
        if (gethostname(host, sizeof host) == 0) {
            session.computerName = host;
            const hostent* entry = gethostbyname(host);
            if (entry && entry->h_addrtype == AF_INET && entry->h_addr_list[0]) {
                in_addr first;
                memcpy(&first, entry->h_addr_list[0], sizeof first);
                session.address = inet_ntoa(first);
            }
        }
        WSACleanup();
    }
    char login[256] = {};
    DWORD length = 255;
    session.loginName = GetUserNameA(login, &length) ? login : "Unknown";
    return session;
}

} // namespace

BOOL AboutDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    emblem_.SubclassItem(Handle(), kEmblem);
    emblem_.SetIcon(IDI_KILL, 0, {32, 32});
    emblem_.SetTransparent(true);
    StyleButton(buttons_[0], IDOK, IDI_OK);
    StyleButton(buttons_[1], kCredits, IDI_CREDITS);
    StyleButton(buttons_[2], kCheckUpdate);
    AttachBanner();
    ApplyDialogBackground();
    HideGripper();
    SetDlgItemTextA(Handle(), kProductLine, QW_PRODUCT_LINE);
    for (int label : {kProductLine, kLoginName, kComputerName, kAddress})
        AddTransparentLabel(label);
    for (int label : kTemplateTexts)
        AddTransparentLabel(label);
    frames_[0].SubclassItem(Handle(), kSessionFrame);
    frames_[1].SubclassItem(Handle(), kContactsFrame);
    for (GroupFrame& frame : frames_)
        frame.SetBold(true);

    SessionInfo session;
    {
        WaitCursor wait;
        session = GatherSessionInfo();
    }
    links_[0].SetTarget(std::string("mailto:") + kContact + "?Subject=Quellwarden 2.2");
    links_[0].SubclassItem(Handle(), kMail);
    links_[1].SetTarget(kWebSiteAddress);
    links_[1].SubclassItem(Handle(), kWebSite);

    pictureRect_ = RectInParent(Item(kPictureArea), Handle());
    picture_.Load(kPicture, "IDR_IMG", kPictureFit);

    SetDlgItemTextA(Handle(), kLoginName, ("Login Name: " + session.loginName).c_str());
    SetDlgItemTextA(Handle(), kComputerName, ("Computer Name: " + session.computerName).c_str());
    SetDlgItemTextA(Handle(), kAddress, ("TCP/IP Address: " + session.address).c_str());
    // On "&Ok", not on the first link, which the focus would show as under the mouse.
    SetFocus(Item(IDOK));
    return FALSE;
}

bool AboutDialog::OnCommand(int id, int code, HWND control) {
    switch (id) {
    case kCredits: {
        CreditsDialog credits(Handle(), bannerValues_);
        credits.DoModal();
        return true;
    }
    case kCheckUpdate:
        CheckUpdate();
        return true;
    default:
        return BanneredDialog::OnCommand(id, code, control);
    }
}

void AboutDialog::CheckUpdate() {
    UpdateDialog dialog(Handle(), bannerValues_, check_, true);
    // The switch is kept as the user left it when they confirm, as at start-up.
    if (dialog.DoModal() == IDOK)
        check_.Settings().Write(UpdateValue::NoUpdateCheck, dialog.NoUpdateCheckBox());
}

bool AboutDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const bool handled = BanneredDialog::OnMessage(message, wParam, lParam, result);
    // handled: the base has painted the background (not its inner default erasing).
    if (message == WM_ERASEBKGND && handled && picture_.IsLoaded()) {
        picture_.Draw(reinterpret_cast<HDC>(wParam), pictureRect_);
        result = TRUE;
        return true;
    }
    return handled;
}
