#include "controls/ComboBox.h"

std::optional<int> ComboBox::Selected() const {
    const auto item = SendMessageA(window_, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return std::nullopt;
    return static_cast<int>(item);
}
