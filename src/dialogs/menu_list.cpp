// The Menu Editor's two lists: the menu records, one line each, indented by
// sub-menu depth, and the function field's drop-down list of built-in
// functions and line kinds.
#include <cstring>

#include "app/tvrclass.h"
#include "commands/function_names.h"
#include "dialogs/menu_list.h"

namespace {

constexpr INT kMenuList = 69;
constexpr INT kFunctionField = 57;

// After the functions, the kinds of line a function field can also say.
constexpr const char* kLineKinds[] = {
    "| Vertical Separator", "- Horizontal Separator", "{ Begin Sub-Menu", "} End SubMenu",
};

// Splits a "Title" value at commas, as strtok does: the first piece is the id
// text, the second the title.  Ids are kept whole (they go past three digits).
void splitTitleValue(char (&value)[256], char (&idText)[256], char (&title)[256]) {
    char* idPiece = std::strtok(value, ",");
    char* titlePiece = idPiece ? std::strtok(nullptr, ",") : nullptr;
    lstrcpy(idText, idPiece ? idPiece : "");
    lstrcpy(title, titlePiece ? titlePiece : "");
}

}  // namespace

void TivorObjectClass::updateMenuListBox(UINT hDlg, INT MenuPos) {
    UINT wLongest = 0;
    SendDlgItemMessage(hDlg, kMenuList, LB_RESETCONTENT, 0, 0);
    maxIndex = static_cast<INT>(GetPrivateProfileInt("Process", "MaxIndex", 0, "tivor.ini"));
    nextID = static_cast<INT>(
        GetPrivateProfileInt("Process", "NextID", static_cast<INT>(maxIndex + 1), "tivor.ini"));
    INT tabcount = 0;
    HWND list = GetDlgItem(hDlg, kMenuList);
    HDC dc = GetDC(list);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);

    for (INT i = 1; i <= maxIndex; ++i) {
        char key[256];
        char value[256];
        char idText[256];
        wsprintf(key, "Title%i", i);
        GetPrivateProfileString("Titles", key, "", value, 256, "tivor.ini");
        splitTitleValue(value, idText, szTitle);
        // The id as it is stored: "07" is looked up as Execute07.
        wsprintf(key, "Execute%s", idText);
        GetPrivateProfileString("Actions", key, "", szExecute, 256, "tivor.ini");
        tabcount = static_cast<INT>(tabcount + parseExecuteLine());

        // An opening line stands at the level of the lines around it.
        INT level = szFunction[0] == '{' ? static_cast<INT>(tabcount - 1) : tabcount;
        char line[256];
        strspace(line, level);
        lstrcat(line, szTitle);
        auto width = static_cast<UINT>(LOWORD(GetTextExtent(dc, line, lstrlen(line))) +
                                       metrics.tmAveCharWidth);
        if (width > wLongest) wLongest = width;
        SendMessage(list, LB_ADDSTRING, 0, FarPointer(line));
    }
    ReleaseDC(list, dc);

    // Selecting a line here tells the dialog nothing: the fields stay as they are.
    SendDlgItemMessage(hDlg, kMenuList, LB_SETCURSEL, static_cast<WPARAM>(MenuPos - 1), 0);
    SendDlgItemMessage(hDlg, kMenuList, LB_SETHORIZONTALEXTENT, wLongest, 0);
}

void TivorObjectClass::updateFunctionComboBox(UINT hDlg) {
    for (LPCSTR line : kFunctionNames)
        SendDlgItemMessage(hDlg, kFunctionField, CB_ADDSTRING, 0, FarPointer(line));
    for (LPCSTR line : kLineKinds)
        SendDlgItemMessage(hDlg, kFunctionField, CB_ADDSTRING, 0, FarPointer(line));
}
