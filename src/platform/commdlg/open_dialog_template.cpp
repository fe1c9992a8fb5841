#include "platform/commdlg/open_dialog_template.h"

#include <optional>

namespace commdlg {

namespace {

// The field and the files on the left, the directories in the middle, the
// buttons on the right.  The directory's path (1088) comes before its label so
// that the label's mnemonic reaches the list.
constexpr char kOpenDialogScript[] = R"(
FileOpen DIALOG 36, 24, 264, 134
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
CAPTION "Open"
BEGIN
    LTEXT "File &Name:", -1, 6, 6, 90, 9
    EDITTEXT 1152, 6, 16, 90, 12, ES_AUTOHSCROLL | WS_GROUP
    LISTBOX 1120, 6, 32, 90, 68, WS_VSCROLL | WS_TABSTOP | WS_GROUP
    LTEXT "", 1088, 110, 18, 92, 9, SS_NOPREFIX
    LTEXT "&Directories:", -1, 110, 6, 92, 9
    LISTBOX 1121, 110, 32, 92, 68, WS_VSCROLL | WS_TABSTOP | WS_GROUP
    LTEXT "List Files of &Type:", -1, 6, 104, 90, 9
    COMBOBOX 1136, 6, 114, 90, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP
    DEFPUSHBUTTON "OK", 1, 208, 6, 50, 14, WS_GROUP
    PUSHBUTTON "Cancel", 2, 208, 24, 50, 14, WS_GROUP
END
)";

}  // namespace

const res::DialogTemplate* openDialogTemplate() {
    static const std::optional<res::DialogTemplate> parsed = []() -> std::optional<res::DialogTemplate> {
        res::ParseResult result = res::parseResourceScript(kOpenDialogScript);
        if (!result.ok() || result.script.dialogs.empty()) return std::nullopt;
        return result.script.dialogs.front();
    }();
    return parsed ? &*parsed : nullptr;
}

}  // namespace commdlg
