#include "controls/ListBox.h"

std::string ListBox::Text(int item) const {
    const auto length = SendMessageA(window_, LB_GETTEXTLEN, static_cast<WPARAM>(item), 0);
    if (length == LB_ERR)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(window_, LB_GETTEXT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::vector<std::string> ListBox::Texts() const {
    std::vector<std::string> texts;
    const int count = Count();
    for (int i = 0; i < count; ++i)
        texts.push_back(Text(i));
    return texts;
}

std::optional<int> ListBox::Add(const char* text) {
    const auto added = SendMessageA(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (added == LB_ERR || added == LB_ERRSPACE)
        return std::nullopt;
    return static_cast<int>(added);
}

std::optional<int> ListBox::Selected() const {
    const auto item = SendMessageA(window_, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR)
        return std::nullopt;
    return static_cast<int>(item);
}
