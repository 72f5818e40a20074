#pragma once
// Dialogs from numbered templates, modal or modeless. The object is attached
// to its window once, at WM_INITDIALOG, and every message reaches it through
// OnMessage; what subclassed controls send it is first handed back to the
// control that sent it (see Control::Reflect). A modal dialog runs its own
// message loop, which shows the dialog when the queue first runs dry only if it
// is still hidden (a placement set while it initialised stays), and which lets
// the dialog see keys before its controls.

#include "platform/Window.h"

class Dialog : public Window {
  public:
    explicit Dialog(int templateId, HWND parent = nullptr);
    ~Dialog() override;

    // Runs the dialog until it ends; its result, or -1 when it could not be made.
    INT_PTR DoModal();
    // Makes the dialog modeless (not shown unless the template says WS_VISIBLE).
    bool Create();

    HWND Item(int id) const { return GetDlgItem(window_, id); }
    int TemplateId() const { return templateId_; }

  protected:
    // Return TRUE to let the system focus the first control.
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() { End(IDOK); }
    // Escape and WM_CLOSE (a caption's or a banner's close button) come here.
    virtual void OnCancel() { End(IDCANCEL); }
    // A message the modal loop is about to hand out, keyboard shortcuts first of
    // all; return true to keep it from the dialog manager and the controls.
    virtual bool FilterMessage(const MSG&) { return false; }
    // A command; return true when handled.
    virtual bool OnCommand(int id, int code, HWND control);

    // Ends a modal dialog with result; destroys a modeless one.
    void End(INT_PTR result);
    bool IsModal() const { return modal_; }

  private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    int templateId_;
    HWND parent_;
    bool modal_ = false;
    bool ended_ = false;
    INT_PTR result_ = -1;
};
