// A test program that opens a dialog made from a template as soon as its window
// exists, records what the dialog procedure is told, and ends the dialog with
// the id of the button pressed (OK, Cancel, or any push button).
#pragma once

#include <string>
#include <vector>

#include "platform/res/resource_script.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "support/journal.h"
#include "../test_program.h"

namespace dialog_test {

struct Command {
    WPARAM id;
    HWND control;
    UINT code;
};

struct Record {
    std::vector<Command> commands;
    INT result = 0;
    HWND dialog = 0;
    BOOL ownerEnabledDuring = TRUE;  // as the last button was pressed
    BOOL ownerEnabledAfter = FALSE;
    INT initialFocusId = 0;  // the control offered the focus with WM_INITDIALOG
    RECT client{};       // the dialog's client area
    RECT window{};       // the dialog on the screen, as it opened
    RECT windowAtPress{};  // and as the last button was pressed
    std::vector<LONG> buttonKinds;  // of OK, Cancel and Apply then (BS_PUSHBUTTON, BS_DEFPUSHBUTTON)
    RECT firstField{};   // control 10 in the dialog's client area
};

inline Record& record() {
    static Record instance;
    return instance;
}

// The push buttons that end the dialog when pressed.
inline bool endsDialog(WPARAM id) { return id == IDOK || id == IDCANCEL || id == 16; }

inline BOOL dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            record().dialog = dialog;
            record().initialFocusId = GetDlgCtrlID(static_cast<HWND>(wParam));
            for (const char* line : {"Alpha", "Beta", "Gamma"})
                SendDlgItemMessage(dialog, 15, LB_ADDSTRING, 0, FarPointer(line));
            for (const char* line : {"Red", "Green", "Blue"})
                SendDlgItemMessage(dialog, 17, CB_ADDSTRING, 0, FarPointer(line));
            GetClientRect(dialog, &record().client);
            GetWindowRect(dialog, &record().window);
            if (HWND field = GetDlgItem(dialog, 10)) {
                GetWindowRect(field, &record().firstField);
                POINT corner{record().firstField.left, record().firstField.top};
                ScreenToClient(dialog, &corner);
                record().firstField = {corner.x, corner.y,
                                       static_cast<INT>(corner.x + record().firstField.right - record().firstField.left),
                                       static_cast<INT>(corner.y + record().firstField.bottom - record().firstField.top)};
            }
            return TRUE;
        case WM_COMMAND: {
            auto control = static_cast<HWND>(LOWORD(static_cast<DWORD>(lParam)));
            auto code = static_cast<UINT>(HIWORD(static_cast<DWORD>(lParam)));
            record().commands.push_back({wParam, control, code});
            if (code == BN_CLICKED) {
                record().ownerEnabledDuring = IsWindowEnabled(GetParent(dialog));
                GetWindowRect(dialog, &record().windowAtPress);
                record().buttonKinds.clear();
                for (INT id : {IDOK, IDCANCEL, INT{16}})
                    record().buttonKinds.push_back(GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE) & 0x0F);
            }
            if (endsDialog(wParam) && code == BN_CLICKED) EndDialog(dialog, static_cast<INT>(wParam));
            return TRUE;
        }
        default:
            return FALSE;
    }
}

inline const res::DialogTemplate& templateNamed(const char* script) {
    static std::vector<res::ParseResult> parsed;
    parsed.push_back(res::parseResourceScript(script));
    EXPECT_TRUE(parsed.back().ok()) << parsed.back().error->describe("test.rc");
    return parsed.back().script.dialogs.front();
}

// Runs the script with the dialog open from the start; the journal of the session.
inline testing_support::Journal runDialog(const res::DialogTemplate& dialogTemplate,
                                          const std::string& script, const std::string& windows) {
    record() = {};
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM,
                                          LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER) return std::nullopt;
        record().result = user::dialogs::run(dialogTemplate, 0, window, dialogProc, 0);
        record().ownerEnabledAfter = IsWindowEnabled(window);
        return 0;
    };
    auto outcome = test_program::run("start\n" + script, windows,
                                     [](HWND window) { PostMessage(window, WM_USER, 0, 0); });
    return outcome.journal;
}

// The focus each `dlg-dump` saw, in order.
inline std::vector<int64_t> focusSeen(const testing_support::Journal& journal) {
    std::vector<int64_t> ids;
    for (const auto& state : testing_support::select(journal, {{"ev", std::string("dialog-state")}}))
        ids.push_back(state.number("focus"));
    return ids;
}

}  // namespace dialog_test
