// Any bytes as a resource script: parsing never crashes or runs away, an error
// names a line of the script and leaves nothing half-read, and what parses is
// within the limits and found again by its name in another case.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/res/resource_script.h"

namespace {

// Reports the failed check on stderr and aborts, so the fuzzer keeps the input as a crash.
void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "rc_fuzz: %s\n", what);
    std::abort();
}

// Swaps the case of ASCII letters only; numeric names are returned as they are.
res::ResourceName otherCase(const res::ResourceName& name) {
    if (name.isNumber) return name;
    std::string text = name.text;
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return res::ResourceName::fromText(text);
}

// Counts items at every level: two top items, one a pop-up holding three, give 5; the depth check
// aborts once pop-ups nest 16 deep.
std::size_t countItems(const std::vector<res::MenuItem>& items, int depth) {
    require(depth < 16, "pop-ups nested beyond the limit");
    std::size_t count = items.size();
    for (const res::MenuItem& item : items) {
        // Only a pop-up may hold items of its own.
        require(item.isPopup() || item.popup.empty(), "an item that is no pop-up holds items");
        count += countItems(item.popup, depth + 1);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    res::ParseResult result = res::parseResourceScript(text);

    if (!result.ok()) {
        auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        require(result.error->line >= 1 && result.error->line <= lines, "an error outside the script");
        require(!result.error->message.empty(), "an error without a message");
        // A failed parse must return no dialogs, menus or icons.
        require(result.script.dialogs.empty() && result.script.menus.empty() &&
                    result.script.icons.empty(),
                "a failed parse left resources behind");
        return 0;
    }

    const res::ResourceScript& script = result.script;
    for (const res::DialogTemplate& dialog : script.dialogs) {
        // The pointer must be this very entry, so a lookup by the name in the other case must find
        // this dialog itself.
        require(script.findDialog(otherCase(dialog.name)) == &dialog, "a dialog not found by name");
        // A template counts its controls in a single byte, so 255 is the most it can hold.
        require(dialog.controls.size() <= 255, "more controls than a template can count");
        require(dialog.cx >= 0 && dialog.cy >= 0, "a dialog of negative size");
        for (const res::DialogControl& control : dialog.controls)
            require(control.cx >= 0 && control.cy >= 0, "a control of negative size");
    }
    for (const res::MenuResource& menu : script.menus) {
        require(script.findMenu(otherCase(menu.name)) == &menu, "a menu not found by name");
        // The item limit counts items at every level, not just the top one.
        require(countItems(menu.items, 0) <= 1024, "more menu items than the limit");
    }
    for (const res::IconResource& icon : script.icons) {
        require(script.findIcon(otherCase(icon.name)) == &icon, "an icon not found by name");
        require(!icon.file.empty(), "an icon without a file");
    }

    // Parsing the same text a second time must succeed and give the same number of dialogs and
    // menus.
    res::ParseResult again = res::parseResourceScript(text);
    require(again.ok() && again.script.dialogs.size() == script.dialogs.size() &&
                again.script.menus.size() == script.menus.size(),
            "the same script parsed differently");
    return 0;
}
