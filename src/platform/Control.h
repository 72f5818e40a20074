#pragma once
// A child window with a C++ object behind it: the control is subclassed, its
// messages reach OnMessage (what that leaves goes on to the window's own procedure),
// and what its parent receives from it (commands, notifications, owner-draw, colour
// and scroll requests) is handed back to OnReflected, so each control paints and
// reacts in its own class. Dialogs and controls reflect on their own; any other
// window procedure calls Reflect.

#include "platform/Window.h"

class Control : public Window {
  public:
    Control() = default;
    ~Control() override;

    // Takes over an existing window of the calling thread, e.g. a control of a dialog
    // template. Subclass, Detach and FromHandle run on the window's own thread.
    bool Subclass(HWND window);
    bool SubclassItem(HWND dialog, int id) { return Subclass(GetDlgItem(dialog, id)); }
    // Makes a child window of the given class and takes it over.
    bool Create(const char* className, const char* text, DWORD style, const RECT& rect, HWND parent,
                int id, DWORD exStyle = 0);
    // Gives the window back to its own procedure.
    void Detach();

    int Id() const { return GetDlgCtrlID(window_); }

    // The object of a window of the calling thread; null for any other window.
    static Control* FromHandle(HWND window);

    // Hands what parent received to the child control that sent it, if that child
    // is a Control; true with result set when the child dealt with it.
    static bool Reflect(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Something the parent received from this control; return true with result
    // set when the control dealt with it.
    virtual bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  protected:
    // The window's own handling of a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept;
    WNDPROC previous_ = nullptr; // the window's own procedure
};
