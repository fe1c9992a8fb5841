/*
 * Registers a window class for each platform control from one table, and gives every control one
 * way to send its parent a notification as WM_COMMAND.
 */
#include "platform/user/controls/control_classes.h"

#include "platform/user/controls/button.h"
#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/edit/edit.h"
#include "platform/user/controls/list_box/list_box.h"
#include "platform/user/controls/static_control.h"
#include "platform/user/windows/windows.h"

namespace user::controls {

namespace {

struct ControlClass {
    const char* name;
    WNDPROC procedure;
    UINT style;
};

// Each control's window procedure, by class name.
constexpr ControlClass kControlClasses[] = {
    {"Button", buttonProc, 0},
    {"Static", staticProc, 0},
    {"Edit", editProc, CS_DBLCLKS},
    {"ListBox", listBoxProc, CS_DBLCLKS},
    {"ComboBox", comboBoxProc, 0},
};

}  // namespace

void registerControlClasses() {
    for (const ControlClass& control : kControlClasses) {
        // An entry without a procedure, or a name findClass already knows, is skipped, so calling
        // this again registers nothing twice.
        if (!control.procedure || findClass(control.name, 0)) continue;
        WindowClass windowClass;
        windowClass.name = control.name;
        windowClass.style = control.style;
        windowClass.procedure = control.procedure;
        addClass(std::move(windowClass));
    }
}

void notifyParent(HWND control, UINT code) {
    const Window* window = find(control);
    // A control with no window record or no parent notifies no one.
    if (!window || !window->parent) return;
    // lParam holds the control's handle in its low word and the code in its high word.
    SendMessage(window->parent, WM_COMMAND, window->id, MAKELPARAM(control, static_cast<WORD>(code)));
}

}  // namespace user::controls
