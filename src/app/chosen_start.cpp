#include "app/chosen_start.h"

#include <string>

namespace {

// ShellExecute's results of 32 or less, in the user's words: the same words
// the platform's line on standard error uses, which Tivor cannot reach from
// here (it sees the platform through win16.h alone).
LPCSTR reasonFor(UINT result) {
    switch (result) {
        case 2: return "not found";
        case 3: return "path not found";
        case 5: return "access denied";
        case 8: return "out of memory";
        case 31: return "no program is associated with it";
        default: return "it could not be started";
    }
}

// A name from a menu line may be any length: the box shows its start.
std::string shownName(LPCSTR file) {
    constexpr size_t kLongest = 120;
    std::string name = file ? file : "";
    if (name.size() > kLongest) name = name.substr(0, kLongest) + "...";
    return name;
}

}  // namespace

HINSTANCE startChosen(HWND owner, LPCSTR file, LPCSTR params, LPCSTR directory, INT show) {
    HINSTANCE started = ShellExecute(owner, "open", file, params, directory, show);
    sayWhenNotStarted(owner, file, started);
    return started;
}

void sayWhenNotStarted(HWND owner, LPCSTR file, HINSTANCE result) {
    if (result > 32) return;
    std::string text = "Cannot start '" + shownName(file) + "': " + reasonFor(result);
    MessageBox(owner, text.c_str(), "Tivor", MB_OK | MB_ICONEXCLAMATION);
}
