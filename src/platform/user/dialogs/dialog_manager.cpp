#include "platform/user/dialogs/dialog_manager.h"

#include <algorithm>

#include "platform/gdi/text/font.h"
#include "platform/gdi/frame.h"
#include "platform/machine/host.h"
#include "platform/kernel/tasks.h"
#include "platform/res/program_resources.h"
#include "platform/user/windows/monitors.h"
#include "platform/user/windows/windows.h"

namespace user::dialogs {

namespace {

std::vector<OpenDialog*> running;

void journal(const host::JournalEntry& entry) {
    if (host::installed()) host::current().journal(entry);
}

void registerDialogClass() {
    if (findClass(kDialogClass, 0)) return;
    WindowClass windowClass;
    windowClass.name = kDialogClass;
    windowClass.procedure = dialogWindowProc;
    windowClass.background = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    addClass(std::move(windowClass));
}

// Where the dialog goes: its template's place from the owner's client area when
// the owner is an open window, else from the corner of the monitor it belongs
// on (monitors.h); always on that monitor.
POINT placeDialog(const res::DialogTemplate& dialogTemplate, HWND owner, int width, int height) {
    POINT at{static_cast<INT>(unitsToPixelsX(dialogTemplate.x)),
             static_cast<INT>(unitsToPixelsY(dialogTemplate.y))};
    RECT monitor = monitorFor(owner);
    const Window* ownerWindow = find(owner);
    POINT origin{monitor.left, monitor.top};
    if (ownerWindow && isVisible(*ownerWindow) && !isMinimized(*ownerWindow) &&
        !(dialogTemplate.style & DS_ABSALIGN))
        origin = clientOrigin(owner);
    at.x = static_cast<INT>(at.x + origin.x);
    at.y = static_cast<INT>(at.y + origin.y);
    RECT kept = keptOn({at.x, at.y, static_cast<INT>(at.x + width), static_cast<INT>(at.y + height)}, monitor);
    return {kept.left, kept.top};
}

// The frame around a client area of the given size, for a window of this style.
std::pair<int, int> outerSize(LONG style, bool hasMenuBar, int clientWidth, int clientHeight) {
    Window probe;
    probe.style = style;
    probe.menuBar = hasMenuBar ? 1 : 0;
    probe.normal = {0, 0, 1000, 1000};
    gdi::Rect client = gdi::clientArea(probe);
    return {clientWidth + 1000 - client.width(), clientHeight + 1000 - client.height()};
}

HWND createDialogWindow(const res::DialogTemplate& dialogTemplate, HINSTANCE instance, HWND owner) {
    registerDialogClass();
    LONG style = static_cast<LONG>(dialogTemplate.style) & ~(WS_VISIBLE | WS_CHILD);
    HMENU menu = 0;
    if (dialogTemplate.menu) {
        std::string name = dialogTemplate.menu->isNumber ? "" : dialogTemplate.menu->text;
        menu = LoadMenu(instance, dialogTemplate.menu->isNumber
                                      ? MAKEINTRESOURCE(dialogTemplate.menu->number)
                                      : name.c_str());
    }
    auto [width, height] = outerSize(style, menu != 0, unitsToPixelsX(dialogTemplate.cx),
                                     unitsToPixelsY(dialogTemplate.cy));
    POINT at = placeDialog(dialogTemplate, owner, width, height);
    HWND dialog = CreateWindow(kDialogClass, dialogTemplate.caption.c_str(), style, at.x, at.y,
                               static_cast<INT>(width), static_cast<INT>(height), owner, 0,
                               instance, nullptr);
    if (dialog && menu)
        SetMenu(dialog, menu);
    else if (menu)
        DestroyMenu(menu);
    // A dialog is neither sized, minimized nor maximized: its system menu says
    // Move and Close.
    if (HMENU system = dialog ? GetSystemMenu(dialog, FALSE) : 0)
        for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
            DeleteMenu(system, command, MF_BYCOMMAND);
    return dialog;
}

bool createControls(const res::DialogTemplate& dialogTemplate, HINSTANCE instance, HWND dialog,
                    OpenDialog& open) {
    for (const res::DialogControl& control : dialogTemplate.controls) {
        LONG style = static_cast<LONG>(control.style) | WS_CHILD;
        HWND made = CreateWindow(control.className.c_str(), control.text.c_str(), style,
                                 static_cast<INT>(unitsToPixelsX(control.x)),
                                 static_cast<INT>(unitsToPixelsY(control.y)),
                                 static_cast<INT>(unitsToPixelsX(control.cx)),
                                 static_cast<INT>(unitsToPixelsY(control.cy)), dialog,
                                 static_cast<HMENU>(control.id), instance, nullptr);
        if (!made) return false;
        bool isButton = res::sameTextIgnoringCase(control.className, "Button");
        if (isButton && (control.style & 0x0F) == BS_DEFPUSHBUTTON && !open.defaultButton)
            open.defaultButton = made;
    }
    return true;
}

// The first control that takes the focus by Tab: visible, enabled, a tab stop.
HWND firstTabStop(HWND dialog) { return GetNextDlgTabItem(dialog, 0, FALSE); }

}  // namespace

int unitsToPixelsX(int units) { return units * gdi::Font::system().metrics().averageCharWidth / 4; }
int unitsToPixelsY(int units) { return units * gdi::Font::system().metrics().height / 8; }

const std::vector<OpenDialog*>& openDialogs() { return running; }

OpenDialog* findOpen(HWND dialog) {
    for (OpenDialog* open : running)
        if (open->window == dialog) return open;
    return nullptr;
}

OpenDialog* innermost() { return running.empty() ? nullptr : running.back(); }

INT run(const res::DialogTemplate& dialogTemplate, HINSTANCE instance, HWND owner,
        DLGPROC procedure, LPARAM initParam, bool isMessageBox, INT defaultResult) {
    // A dialog belongs to its owner's top-level window, whatever part of it asked.
    owner = topLevelOf(owner);
    OpenDialog open;
    open.procedure = procedure;
    open.name = dialogTemplate.name.describe();
    open.isMessageBox = isMessageBox;
    open.defaultResult = defaultResult;
    HWND dialog = createDialogWindow(dialogTemplate, instance, owner);
    if (!dialog) return -1;
    open.window = dialog;
    running.push_back(&open);
    auto finish = [&](INT result) {
        running.erase(std::find(running.begin(), running.end(), &open));
        return result;
    };
    if (!createControls(dialogTemplate, instance, dialog, open)) {
        DestroyWindow(dialog);
        return finish(-1);
    }
    if (!isMessageBox)
        journal(host::JournalEntry("dialog")
                    .text("op", "open")
                    .text("name", open.name)
                    .text("caption", dialogTemplate.caption));

    HWND first = firstTabStop(dialog);
    BOOL setFocus = procedure ? procedure(dialog, WM_INITDIALOG, first, initParam) : TRUE;
    if (!open.ended && IsWindow(dialog)) {
        HWND wanted = setFocus ? first : GetFocus();
        if (!IsChild(dialog, wanted)) wanted = first;
        open.savedFocus = wanted;
        // The owner waits while its dialog runs.
        bool ownerWasEnabled = owner && IsWindowEnabled(owner);
        if (ownerWasEnabled) EnableWindow(owner, FALSE);
        ShowWindow(dialog, SW_SHOW);
        if (wanted && GetFocus() != wanted) focusControl(open, wanted);

        MSG msg{};
        while (!open.ended && IsWindow(dialog)) {
            if (!GetMessage(&msg, 0, 0, 0)) {
                // A quit belongs to the program's own loop: leave it there.
                if (msg.message == WM_QUIT && !(host::installed() && host::current().sessionEnded()))
                    PostQuitMessage(static_cast<INT>(msg.wParam));
                if (!open.ended) open.result = -1;
                break;
            }
            if (!IsDialogMessage(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        // The owner comes back before the dialog goes, so that it is the one activated.
        if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    }
    if (IsWindow(dialog)) DestroyWindow(dialog);
    if (!isMessageBox)
        journal(host::JournalEntry("dialog")
                    .text("op", "end")
                    .text("name", open.name)
                    .number("result", open.result));
    return finish(open.result);
}

void showDefaultFor(OpenDialog& dialog, HWND control) {
    UINT code = static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, 0));
    bool isPushButton = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    // Only one push button looks like the default: the focused one, or the template's.
    HWND newDefault = isPushButton ? control : dialog.defaultButton;
    for (HWND child : childrenOf(dialog.window)) {
        UINT childCode = static_cast<UINT>(SendMessage(child, WM_GETDLGCODE, 0, 0));
        if (childCode & DLGC_DEFPUSHBUTTON && child != newDefault)
            SendMessage(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        else if (childCode & DLGC_UNDEFPUSHBUTTON && child == newDefault)
            SendMessage(child, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
}

void focusControl(OpenDialog& dialog, HWND control) {
    if (!control) return;
    showDefaultFor(dialog, control);
    SetFocus(control);
    dialog.savedFocus = control;
}

void focusMoved(HWND focus) {
    // The dialog's own control that holds the focus (a combo box for its field).
    // The dialog remembers it, so that the focus comes back to it when the
    // dialog is active again, however the focus left (a dialog of its own
    // disabling it takes the focus away before it is told it is inactive).
    for (const Window* window = find(focus); window && isChild(*window); window = find(window->parent))
        if (OpenDialog* dialog = findOpen(window->parent)) {
            showDefaultFor(*dialog, window->handle);
            dialog->savedFocus = window->handle;
            return;
        }
}

}  // namespace user::dialogs

INT DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc) {
    const res::DialogTemplate* dialogTemplate = res::findDialog(templateName);
    if (!dialogTemplate) return -1;
    return user::dialogs::run(*dialogTemplate, instance, owner, dialogProc, 0);
}

void EndDialog(HWND dialog, INT result) {
    user::dialogs::OpenDialog* open = user::dialogs::findOpen(dialog);
    if (!open || open->ended) return;
    open->ended = true;
    open->result = result;
}
