// What a menu item's text says: the '&' that marks its mnemonic, and the part
// after a tab that names its accelerator key ("&Close\tAlt+F4").
#pragma once

#include <string>
#include <string_view>

namespace user::menus {

// The text before any tab, and the accelerator text after it.
std::string_view labelOf(std::string_view itemText);
std::string_view acceleratorOf(std::string_view itemText);

// The text as shown: each '&' that marks a mnemonic removed, "&&" shown as "&".
std::string shownText(std::string_view text);

// The character after the marking '&', or 0 when there is none.
char mnemonicOf(std::string_view itemText);

// True when the item's shown label is `wanted`, without regard to case.
bool labelMatches(std::string_view itemText, std::string_view wanted);

}  // namespace user::menus
