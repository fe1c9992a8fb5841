/*
 * Splits menu item text at its first tab into a label and accelerator text, strips the '&' marks
 * for display, finds the mnemonic character, and compares labels without regard to case;
 * mnemonicOf and labelMatches both work on labelOf's result, so text after the tab never counts.
 */
#include "platform/user/menus/menu_text.h"

#include <algorithm>
#include <cctype>

namespace user::menus {

namespace {

char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string_view labelOf(std::string_view itemText) {
    // With no tab, find gives npos and substr takes the whole text as the label.
    return itemText.substr(0, itemText.find('\t'));
}

std::string_view acceleratorOf(std::string_view itemText) {
    size_t tab = itemText.find('\t');
    return tab == std::string_view::npos ? std::string_view() : itemText.substr(tab + 1);
}

std::string shownText(std::string_view text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // '&' shows the character after it, which for "&&" is the '&' itself.
        if (text[i] == '&' && ++i == text.size()) break;
        shown += text[i];
    }
    return shown;
}

char mnemonicOf(std::string_view itemText) {
    std::string_view label = labelOf(itemText);
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        // Example: "A&&B&c" skips the "&&" and gives 'c'; a '&' in last place marks nothing, since
        // the loop stops one short of the end.
        if (label[i + 1] != '&') return label[i + 1];
        ++i;  // "&&" is a plain '&'
    }
    return 0;
}

bool labelMatches(std::string_view itemText, std::string_view wanted) {
    std::string shown = shownText(labelOf(itemText));
    return shown.size() == wanted.size() &&
           std::equal(shown.begin(), shown.end(), wanted.begin(),
                      [](char a, char b) { return folded(a) == folded(b); });
}

}  // namespace user::menus
