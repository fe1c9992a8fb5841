// Message boxes.  Until dialogs can be drawn, a box is answered at once: by the
// answer the session has set aside for it, else by its default button.
#include <algorithm>
#include <vector>

#include "platform/host/host.h"
#include "platform/win16.h"

namespace {

std::vector<INT> buttonsOf(UINT style) {
    switch (style & 0x000F) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {IDOK};
    }
}

INT defaultButton(UINT style, const std::vector<INT>& buttons) {
    size_t index = (style >> 8) & 0x000F;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace

INT MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    std::vector<INT> buttons = buttonsOf(style);
    INT answer = defaultButton(style, buttons);
    if (host::installed()) {
        // An answer the box has no button for cannot be given; the default stands.
        if (auto preset = host::current().presetMessageBoxAnswer();
            preset && std::find(buttons.begin(), buttons.end(), *preset) != buttons.end())
            answer = static_cast<INT>(*preset);
        host::current().journal(host::JournalEntry("messagebox")
                                    .number("owner", owner)
                                    .text("text", text ? text : "")
                                    .text("caption", caption ? caption : "Error")
                                    .number("style", style)
                                    .number("answer", answer));
    }
    return answer;
}
