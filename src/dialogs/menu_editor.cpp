// The Menu Editor: the desktop menu's records as an indented list, the
// selected record in four fields and a row of show states, and the commands
// that save, insert, duplicate and delete records.  Each command writes
// tivor.ini at once; closing the editor rebuilds the desktop menu from it.
#include "app/tvrclass.h"
#include "dialogs/editor_transfer.h"
#include "dialogs/show_state_buttons.h"

namespace {

constexpr INT kMenuTitle = 54;
constexpr INT kProgram = 55;
constexpr INT kWorkDirectory = 56;
constexpr INT kFunctionField = 57;
constexpr INT kMenuList = 69;

constexpr INT kSaveEntry = 28;
constexpr INT kCut = 30;
constexpr INT kCopy = 31;
constexpr INT kPaste = 32;
constexpr INT kDuplicateEntry = 37;
constexpr INT kNewSubMenu = 38;
constexpr INT kNewMenuItem = 39;
constexpr INT kDelete = 41;
constexpr INT kBrowse = 42;

// The selected line's place in the list, -1 for none.
INT selectedPosition(HWND hDlg) {
    return static_cast<INT>(SendDlgItemMessage(hDlg, kMenuList, LB_GETCURSEL, 0, 0));
}

void writeProfile(LPCSTR section, LPCSTR keyFormat, INT number, LPCSTR value) {
    char key[256];
    wsprintf(key, keyFormat, number);
    WritePrivateProfileString(section, key, value, "tivor.ini");
}

// The radio button of a show state; a state without one leaves them as they are.
void checkShowState(HWND hDlg, INT show) {
    INT button = show == SW_SHOWNORMAL        ? kShowNormal
                 : show == SW_SHOWMINIMIZED   ? kShowMinimized
                 : show == SW_SHOWMAXIMIZED   ? kShowMaximized
                 : show == SW_SHOWMINNOACTIVE ? kShowMinimizedNotActive
                                              : 0;
    if (button) CheckRadioButton(hDlg, kShowMinimized, kShowMinimizedNotActive, button);
}

// The record in hand, as the fields show it.
void showRecord(TivorObjectClass& t, HWND hDlg) {
    t.parseExecuteLine();
    SetDlgItemText(hDlg, kMenuTitle, t.szTitle);
    SetDlgItemText(hDlg, kProgram, t.szExecute);
    SetDlgItemText(hDlg, kWorkDirectory, t.szWorkDir);
    SetDlgItemText(hDlg, kFunctionField, t.szFunction);
    checkShowState(hDlg, t.iCmdShow);
}

// The selected record in the fields.  With no line selected there is no
// record to show, and the fields stay as they are.
void showSelectedRecord(TivorObjectClass& t, HWND hDlg) {
    INT x = static_cast<INT>(selectedPosition(hDlg) + 1);
    if (x < 1) return;
    t.readMenuItem(x);
    showRecord(t, hDlg);
}

// The fields into the selected record; with no line selected there is none.
void saveEntry(TivorObjectClass& t, HWND hDlg) {
    INT x = static_cast<INT>(selectedPosition(hDlg) + 1);
    if (x < 1) return;
    INT id = t.readMenuItem(x);
    char value[256];
    GetDlgItemText(hDlg, kMenuTitle, t.szTitle, 256);
    wsprintf(value, "%i,%s", id, t.szTitle);
    writeProfile("Titles", "Title%i", x, value);
    GetDlgItemText(hDlg, kWorkDirectory, t.szWorkDir, 256);
    writeProfile("WorkDir", "WorkDir%i", id, t.szWorkDir);
    GetDlgItemText(hDlg, kFunctionField, t.szFunction, 256);
    GetDlgItemText(hDlg, kProgram, t.szExecute, 256);
    if (t.szFunction[0])
        wsprintf(value, "%s %s", t.szFunction, t.szExecute);
    else
        lstrcpy(value, t.szExecute);
    writeProfile("Actions", "Execute%i", id, value);
    t.iCmdShow = checkedShowState(hDlg);
    wsprintf(value, "%i", t.iCmdShow);
    writeProfile("Show", "Show%i", id, value);
    t.updateMenuListBox(hDlg, x);
}

// Stores the record in hand's text fields as a new record at index x.
void insertRecord(TivorObjectClass& t, INT x, LPCSTR title, LPCSTR execute) {
    INT id = t.shiftTitlesDown(x);
    lstrcpy(t.szTitle, title);
    lstrcpy(t.szExecute, execute);
    t.szWorkDir[0] = '\0';
    t.szFunction[0] = '\0';
    t.writeMenuItem(x, id);
}

void newMenuItem(TivorObjectClass& t, HWND hDlg) {
    INT x = static_cast<INT>(selectedPosition(hDlg) + 2);
    insertRecord(t, x, "New Item", "");
    SetDlgItemText(hDlg, kFunctionField, "");
    t.updateMenuListBox(hDlg, x);
}

// A sub-menu's opening and closing lines, titled after the title field.
void newSubMenu(TivorObjectClass& t, HWND hDlg) {
    INT x = static_cast<INT>(selectedPosition(hDlg) + 2);
    char title[256];
    char endTitle[256];
    GetDlgItemText(hDlg, kMenuTitle, title, 256);
    wsprintf(endTitle, "End of %s", title);
    insertRecord(t, x, title, "{");
    insertRecord(t, static_cast<INT>(x + 1), endTitle, "}");
    t.updateMenuListBox(hDlg, x);
}

// A copy of the selected record right after it, with a new id and no show state.
void duplicateEntry(TivorObjectClass& t, HWND hDlg) {
    INT x = static_cast<INT>(selectedPosition(hDlg) + 1);
    if (x < 1) return;
    t.readMenuItem(x);
    // Shifting the titles uses the title field as its scratch space.
    char title[256];
    lstrcpy(title, t.szTitle);
    INT id = t.shiftTitlesDown(x);
    lstrcpy(t.szTitle, title);
    t.writeMenuItem(static_cast<INT>(x + 1), id);
    t.updateMenuListBox(hDlg, static_cast<INT>(x + 1));
}

// Only a line the user picked is deleted.
void deleteEntry(TivorObjectClass& t, HWND hDlg) {
    INT x = static_cast<INT>(selectedPosition(hDlg) + 1);
    if (x < 1) return;
    t.shiftTitlesUp(x);
    t.updateMenuListBox(hDlg, x);
}

// Whether a field's notification comes of the person using it: it gets the
// focus (a click, Tab, Browse), or changes while it has it (typing).  The
// editor filling its fields with a line makes them notify too, and the
// clipboard commands must not take that as the field last used.
bool usedByThePerson(HWND hDlg, WPARAM id, LPARAM lParam) {
    UINT code = HIWORD(static_cast<DWORD>(lParam));
    if (code == (id == kFunctionField ? CBN_SETFOCUS : EN_SETFOCUS)) return true;
    HWND field = GetDlgItem(hDlg, static_cast<INT>(id));
    HWND focus = GetFocus();
    return focus && (focus == field || IsChild(field, focus));
}

void openEditor(TivorObjectClass& t, HWND hDlg) {
    t.editLoc = 0;
    DragAcceptFiles(hDlg, TRUE);
    t.maxIndex = static_cast<INT>(GetPrivateProfileInt("Process", "MaxIndex", 0, "tivor.ini"));
    // The functions and line kinds are offered from the start, an empty menu's
    // too: its first lines are made with them.
    t.updateFunctionComboBox(hDlg);
    if (t.maxIndex <= 0) return;
    t.updateMenuListBox(hDlg, 1);
    t.readMenuItem(1);
    showRecord(t, hDlg);
}

void closeEditor(TivorObjectClass& t, HWND hDlg) {
    DragAcceptFiles(hDlg, FALSE);
    EndDialog(hDlg, 1);
    t.resetDesktopMenu();
}

}  // namespace

INT TivorObjectClass::menuEditor(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            openEditor(*this, hDlg);
            return 1;
        case WM_DROPFILES:
            takeDroppedFile(hDlg, wParam);
            return 0;
        case WM_DESTROY:
            DragAcceptFiles(hDlg, FALSE);
            return 0;
        case WM_COMMAND:
            break;
        default:
            return 0;
    }
    // Every notification of a control runs its command, whatever its code.
    switch (wParam) {
        case IDOK:
        case IDCANCEL: closeEditor(*this, hDlg); return 1;
        case kSaveEntry: saveEntry(*this, hDlg); break;
        case kCut: cutFromEntry(hDlg); break;
        case kCopy: copyFromEntry(hDlg); break;
        case kPaste: pasteIntoEntry(hDlg); break;
        case kDuplicateEntry: duplicateEntry(*this, hDlg); break;
        case kNewSubMenu: newSubMenu(*this, hDlg); break;
        case kNewMenuItem: newMenuItem(*this, hDlg); break;
        case kDelete: deleteEntry(*this, hDlg); break;
        case kBrowse: browseForProgram(hDlg); break;
        case kMenuTitle:
        case kProgram:
        case kWorkDirectory:
        case kFunctionField:
            if (usedByThePerson(hDlg, wParam, lParam)) editLoc = static_cast<INT>(wParam);
            break;
        case kMenuList: showSelectedRecord(*this, hDlg); break;
        default: break;
    }
    return 0;
}
