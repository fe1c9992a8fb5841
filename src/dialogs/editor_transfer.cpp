#include "dialogs/editor_transfer.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/tvrclass.h"
#include "dialogs/file_filters.h"

namespace {

constexpr INT kMenuTitle = 54;
constexpr INT kProgram = 55;
constexpr INT kWorkDirectory = 56;
constexpr INT kFunctionField = 57;

bool isEntryField(INT id) { return id >= kMenuTitle && id <= kFunctionField; }

// The window whose selection the clipboard commands work on: an edit field
// itself, or the function field's editable part.
HWND selectionHolder(HWND hDlg, INT id) {
    HWND control = GetDlgItem(hDlg, id);
    return id == kFunctionField ? GetWindow(control, GW_CHILD) : control;
}

// The text selected in the entry field, within the first 255 characters.
void selectedText(HWND hDlg, INT id, char (&selected)[256]) {
    char text[256];
    GetDlgItemText(hDlg, id, text, 256);
    DWORD selection = id == kFunctionField
                          ? static_cast<DWORD>(SendDlgItemMessage(hDlg, id, CB_GETEDITSEL, 0, 0))
                          : static_cast<DWORD>(SendDlgItemMessage(hDlg, id, EM_GETSEL, 0, 0));
    INT length = lstrlen(text);
    INT start = static_cast<INT>(LOWORD(selection)) < length ? static_cast<INT>(LOWORD(selection)) : length;
    INT end = static_cast<INT>(HIWORD(selection)) < length ? static_cast<INT>(HIWORD(selection)) : length;
    if (end < start) end = start;
    lstrcpyn(selected, text + start, static_cast<INT>(end - start + 1));
}

// Hands the text to the clipboard; false when it could not be had.
bool putOnClipboard(HWND hDlg, LPCSTR text) {
    auto size = static_cast<DWORD>(lstrlen(text) + 1);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) return false;
    auto* memory = static_cast<char*>(GlobalLock(block));
    if (!memory) {
        GlobalFree(block);
        return false;
    }
    lstrcpyn(memory, text, static_cast<INT>(size));
    GlobalUnlock(block);
    if (!OpenClipboard(hDlg)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    bool taken = SetClipboardData(CF_TEXT, block) != 0;
    CloseClipboard();
    return taken;
}

void replaceSelection(HWND hDlg, INT id, LPCSTR text) {
    SendMessage(selectionHolder(hDlg, id), EM_REPLACESEL, 0, FarPointer(text));
}

// A name that is not a path already is taken from the current directory,
// where the open-file dialog leaves the chosen file's directory.
void completePath(char (&name)[256]) {
    bool absolute = name[0] == '\\' || name[0] == '/' || (name[0] && name[1] == ':');
    if (absolute || !name[0]) return;
    std::error_code error;
    std::string full = (std::filesystem::current_path(error) / name).string();
    if (!error) lstrcpy(name, full.c_str());
}

// Drive and directory of a dropped file's name: everything up to its last
// separator, which stays.
void keepDirectory(char (&name)[256]) {
    INT end = 0;
    for (INT i = 0; name[i]; ++i)
        if (name[i] == '\\' || name[i] == '/' || (i == 1 && name[i] == ':')) end = static_cast<INT>(i + 1);
    name[end] = '\0';
}

}  // namespace

void copyFromEntry(HWND hDlg) {
    if (!isEntryField(Tivor.editLoc)) return;
    char selected[256];
    selectedText(hDlg, Tivor.editLoc, selected);
    if (selected[0]) putOnClipboard(hDlg, selected);
}

// The selection goes only once the clipboard has it, so that nothing is lost
// when the clipboard cannot be had.
void cutFromEntry(HWND hDlg) {
    if (!isEntryField(Tivor.editLoc)) return;
    char selected[256];
    selectedText(hDlg, Tivor.editLoc, selected);
    if (selected[0] && putOnClipboard(hDlg, selected)) replaceSelection(hDlg, Tivor.editLoc, "");
}

void pasteIntoEntry(HWND hDlg) {
    if (!isEntryField(Tivor.editLoc)) return;
    if (!OpenClipboard(hDlg)) return;
    HANDLE data = GetClipboardData(CF_TEXT);
    const auto* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    if (text) {
        replaceSelection(hDlg, Tivor.editLoc, text);
        GlobalUnlock(data);
    }
    CloseClipboard();
}

void browseForProgram(HWND hDlg) {
    SetFocus(GetDlgItem(hDlg, kProgram));
    GetDlgItemText(hDlg, kProgram, Tivor.commandLine, 256);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hDlg;
    ofn.lpstrFilter = kBrowseFilters;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = Tivor.commandLine;
    ofn.nMaxFile = 256;
    ofn.lpstrFileTitle = Tivor.commandLine;
    ofn.nMaxFileTitle = 256;
    ofn.lpstrInitialDir = "";
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!GetOpenFileName(&ofn)) return;
    char chosen[256];
    lstrcpy(chosen, Tivor.commandLine);
    completePath(chosen);
    SetDlgItemText(hDlg, kProgram, chosen);
}

void takeDroppedFile(HWND hDlg, HDROP hDrop) {
    POINT at;
    DragQueryPoint(hDrop, &at);
    HWND control = ChildWindowFromPoint(hDlg, at);
    if (control && control == GetDlgItem(hDlg, kProgram)) {
        DragQueryFile(hDrop, 0, Tivor.szExecute, 256);
        SetDlgItemText(hDlg, kProgram, Tivor.szExecute);
    } else if (control && control == GetDlgItem(hDlg, kWorkDirectory)) {
        DragQueryFile(hDrop, 0, Tivor.szWorkDir, 256);
        keepDirectory(Tivor.szWorkDir);
        SetDlgItemText(hDlg, kWorkDirectory, Tivor.szWorkDir);
    }
    DragFinish(hDrop);
}
