// A dialog's controls by id: their text, numbers and check marks.
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/windows/windows.h"

HWND GetDlgItem(HWND dialog, INT id) {
    // Only the low 16 bits of id are compared, since the window's id is a WORD; 0 when no child
    // matches.
    for (HWND child : user::childrenOf(dialog))
        if (user::find(child)->id == static_cast<WORD>(id)) return child;
    return 0;
}

LRESULT SendDlgItemMessage(HWND dialog, INT id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    // With no such control nothing is sent and 0 comes back.
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

void SetDlgItemText(HWND dialog, INT id, LPCSTR text) {
    SendDlgItemMessage(dialog, id, WM_SETTEXT, 0, FarPointer(text ? text : ""));
}

INT GetDlgItemText(HWND dialog, INT id, LPSTR buffer, INT size) {
    if (!buffer || size <= 0) return 0;
    // Emptied first, so the buffer reads as empty text when no control answers.
    buffer[0] = '\0';
    return static_cast<INT>(SendDlgItemMessage(dialog, id, WM_GETTEXT, static_cast<WPARAM>(size),
                                               FarPointer(buffer)));
}

void SetDlgItemInt(HWND dialog, INT id, UINT value, BOOL isSigned) {
    char text[8];
    // Signed, the same bits are read as INT, so they can print negative.
    if (isSigned)
        wsprintf(text, "%d", static_cast<INT>(value));
    else
        wsprintf(text, "%u", value);
    SetDlgItemText(dialog, id, text);
}

// Blanks, an optional minus sign when signed, and decimal digits to the end:
// anything else, or a number outside 16 bits, does not translate.
UINT GetDlgItemInt(HWND dialog, INT id, BOOL* translated, BOOL isSigned) {
    if (translated) *translated = FALSE;
    HWND control = GetDlgItem(dialog, id);
    // A negative length counts as zero, and the buffer is capped at 0x7FFF bytes with its
    // terminator.
    auto length = static_cast<size_t>(std::max<LRESULT>(0, SendMessage(control, WM_GETTEXTLENGTH, 0, 0)));
    std::vector<char> text(std::min<size_t>(length, 0x7FFE) + 1, '\0');
    GetDlgItemText(dialog, id, text.data(), static_cast<INT>(text.size()));
    const char* p = text.data();
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (isSigned && *p == '-') {
        negative = true;
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10 + (*p++ - '0');
        // Checked after each digit, so a long run stops before value can overflow; e.g. "70000"
        // fails at its fifth digit.
        if (value > 0xFFFF) return 0;
    }
    while (*p == ' ' || *p == '\t') ++p;
    if (*p) return 0;
    if (negative) value = -value;
    // Signed, "-40000" gets past the digit loop (40000 is within 0xFFFF) but fails here.
    if (isSigned ? (value < -32768 || value > 32767) : value > 0xFFFF) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

void CheckDlgButton(HWND dialog, INT id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, INT id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

void CheckRadioButton(HWND dialog, INT first, INT last, INT check) {
    // id >= first ends the loop should ++id wrap past the largest INT.
    for (INT id = first; id <= last && id >= first; ++id)
        CheckDlgButton(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
}

// X values are scaled by a quarter of the system font's average character width and Y values by an
// eighth of its height.
void MapDialogRect(HWND, RECT* rect) {
    if (!rect) return;
    rect->left = static_cast<INT>(user::dialogs::unitsToPixelsX(rect->left));
    rect->right = static_cast<INT>(user::dialogs::unitsToPixelsX(rect->right));
    rect->top = static_cast<INT>(user::dialogs::unitsToPixelsY(rect->top));
    rect->bottom = static_cast<INT>(user::dialogs::unitsToPixelsY(rect->bottom));
}

LONG GetDialogBaseUnits() {
    const gdi::FontMetrics& metrics = gdi::Font::system().metrics();
    // Low word is the system font's average character width, high word its height.
    return MAKELONG(static_cast<WORD>(metrics.averageCharWidth), static_cast<WORD>(metrics.height));
}
