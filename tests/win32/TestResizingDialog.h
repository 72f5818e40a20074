#pragma once
// The dialog base with its protected set-up open to the tests, and hooks
// around its initialisation.

#include "controls/ResizingDialog.h"

#include <functional>

class TestDialog : public ResizingDialog {
  public:
    explicit TestDialog(int templateId) : ResizingDialog(templateId) {}
    ~TestDialog() override { End(IDCANCEL); }

    using ResizingDialog::AddAnchor;
    using ResizingDialog::AddTransparentLabel;
    using ResizingDialog::ApplyDialogBackground;
    using ResizingDialog::HideGripper;
    using ResizingDialog::SetBackground;
    using ResizingDialog::SetResizable;

    std::function<void(TestDialog&)> beforeBase;
    std::function<void(TestDialog&)> afterBase;

  protected:
    BOOL OnInitDialog() override {
        if (beforeBase)
            beforeBase(*this);
        ResizingDialog::OnInitDialog();
        if (afterBase)
            afterBase(*this);
        return TRUE;
    }
};
