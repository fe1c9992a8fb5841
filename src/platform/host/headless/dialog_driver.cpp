/*
 * Drives the innermost open dialog for a headless script, and reports what it shows. Each command
 * first finds its control by id through find. Clicks move the cursor to the control's middle and
 * press and release the left button through the input layer. Typing, picking and selecting first
 * give the control the keyboard focus through the dialog manager, then send or post the messages a
 * person's actions would produce. dialogState builds its journal entry from controlJson, one JSON
 * object per child control.
 */
#include "platform/host/headless/dialog_driver.h"

#include <vector>

#include "platform/res/resource_name.h"
#include "platform/shell/drop.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/input/input.h"
#include "platform/user/windows/windows.h"

namespace headless {

namespace {

// control is 0 when there is no dialog or it has no control of that id; callers check only
// control.
struct Target {
    user::dialogs::OpenDialog* dialog = nullptr;
    HWND control = 0;
};

Target find(int id) {
    user::dialogs::OpenDialog* dialog = user::dialogs::innermost();
    if (!dialog) return {};
    return {dialog, GetDlgItem(dialog->window, static_cast<INT>(id))};
}

bool isClass(HWND control, std::string_view name) {
    const user::Window* window = user::find(control);
    return window && window->windowClass && res::sameTextIgnoringCase(window->windowClass->name, name);
}

std::string textOf(HWND window) {
    char buffer[1024];
    GetWindowText(window, buffer, static_cast<INT>(sizeof buffer));
    return buffer;
}

std::string listLine(HWND control, UINT lengthMessage, UINT textMessage, WPARAM index) {
    LRESULT length = SendMessage(control, lengthMessage, index, 0);
    if (length < 0) return {};
    // A negative length, the list's error answer, gives an empty line. Otherwise the buffer holds
    // the reported length, the terminator and 256 spare bytes, zero-filled so it reads as a
    // string.
    std::vector<char> buffer(static_cast<size_t>(length) + 1 + 256, '\0');
    SendMessage(control, textMessage, index, FarPointer(buffer.data()));
    return buffer.data();
}

std::string jsonArray(const std::vector<std::string>& items) {
    std::string json = "[";
    for (size_t i = 0; i < items.size(); ++i) json += (i ? "," : "") + items[i];
    return json + "]";
}

std::string selectionJson(DWORD selection) {
    // The selection's start is the low word and its end the high word: 0x00050002 gives [2,5].
    return std::string("[") + std::to_string(LOWORD(selection)) + "," + std::to_string(HIWORD(selection)) + "]";
}

// Where the control stands on the screen, as a script clicks it.
std::string rectJson(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    std::string json("[");
    json += std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
            std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "]";
    return json;
}

std::string controlJson(HWND control) {
    const user::Window* window = user::find(control);
    std::string json = "{\"id\":" + std::to_string(static_cast<INT>(window->id)) +
                       ",\"class\":" + host::jsonText(window->windowClass->name) +
                       ",\"text\":" + host::jsonText(textOf(control)) +
                       ",\"rect\":" + rectJson(control);
    if (isClass(control, "Button")) {
        // The button's kind is the low four style bits; push buttons and group boxes report no
        // check state, and every other kind does.
        LONG kind = window->style & 0x0F;
        if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON && kind != BS_GROUPBOX)
            json += ",\"checked\":" + std::to_string(SendMessage(control, BM_GETCHECK, 0, 0));
    }
    bool isList = isClass(control, "ListBox");
    bool isCombo = isClass(control, "ComboBox");
    if (isList || isCombo) {
        UINT countMessage = isList ? LB_GETCOUNT : CB_GETCOUNT;
        std::vector<std::string> lines;
        LRESULT count = SendMessage(control, countMessage, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
            lines.push_back(host::jsonText(listLine(control, isList ? LB_GETTEXTLEN : CB_GETLBTEXTLEN,
                                                    isList ? LB_GETTEXT : CB_GETLBTEXT,
                                                    static_cast<WPARAM>(i))));
        json += ",\"lines\":" + jsonArray(lines);
        json += ",\"selection\":" +
                std::to_string(SendMessage(control, isList ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
    }
    if (isClass(control, "Edit"))
        json += ",\"editsel\":" + selectionJson(static_cast<DWORD>(SendMessage(control, EM_GETSEL, 0, 0)));
    // A combo box's field reports its selection through CB_GETEDITSEL, under the same key an edit
    // uses.
    if (isCombo)
        json += ",\"editsel\":" +
                selectionJson(static_cast<DWORD>(SendMessage(control, CB_GETEDITSEL, 0, 0)));
    return json + "}";
}

// Gives the control the focus as the dialog keyboard would (a combo box passes
// it on to its field).
void focus(const Target& target) {
    user::dialogs::focusControl(*target.dialog, target.control);
}

// The middle of the control on the screen.
POINT middleOf(HWND control) {
    RECT r = user::screenRect(*user::find(control));
    // Midpoint of the screen rectangle: a control from 10,20 to 110,40 is clicked at 60,30.
    return {static_cast<INT>((r.left + r.right) / 2), static_cast<INT>((r.top + r.bottom) / 2)};
}

}  // namespace

void dialogClick(int id) {
    Target target = find(id);
    if (!target.control) return;
    // The click goes through the input layer rather than straight to the control, so whatever
    // window lies under the cursor at that point receives it, as it would a person's.
    user::input::moveCursor(middleOf(target.control));
    user::input::press(VK_LBUTTON);
    user::input::release(VK_LBUTTON);
}

void dialogDrop(int id, const std::vector<std::string>& files) {
    Target target = find(id);
    if (target.control) shell::dropFiles(middleOf(target.control), files);
}

void dialogText(int id, const std::string& text) {
    Target target = find(id);
    if (!target.control) return;
    focus(target);
    // The focus is read back rather than assumed, because focusing a combo box hands the focus to
    // its field, a child of the control.
    HWND field = GetFocus();
    // A control that cannot take the keyboard (a disabled one) gets no text, nor does any other.
    if (!field || (field != target.control && !IsChild(target.control, field))) return;
    // Typing replaces the whole of what the field held.
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    if (text.empty()) {
        // With nothing to type, a Delete key press wipes the selected text; the key-up's lParam
        // carries the previous-state and transition bits of a released key.
        PostMessage(field, WM_KEYDOWN, VK_DELETE, 1);
        PostMessage(field, WM_KEYUP, VK_DELETE, static_cast<LPARAM>(0xC0000001));
    }
    // Characters are posted one byte each, after the selection was set by a sent message, so they
    // arrive in order and replace it.
    for (char c : text) PostMessage(field, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void dialogSelect(int id, int index) {
    Target target = find(id);
    if (!target.control) return;
    focus(target);
    auto line = static_cast<WPARAM>(index);
    if (isClass(target.control, "ComboBox")) {
        SendMessage(target.control, CB_SETCURSEL, line, 0);
        user::controls::notifyParent(target.control, CBN_SELCHANGE);
    } else if (isClass(target.control, "ListBox")) {
        SendMessage(target.control, LB_SETCURSEL, line, 0);
        // Picked by a person, the line is announced as a program's choice is not.
        const user::Window* list = user::find(target.control);
        if (list && (list->style & LBS_NOTIFY))
            user::controls::notifyParent(target.control, LBN_SELCHANGE);
    }
}

void dialogCheck(int id, bool checked) {
    Target target = find(id);
    if (!target.control) return;
    // Only BST_CHECKED counts as checked, so a box in the third state is clicked when asked to be
    // checked; the change comes from a real click through dialogClick.
    bool isChecked = SendMessage(target.control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (isChecked != checked) dialogClick(id);
}

void dialogSelection(int id, int start, int end) {
    Target target = find(id);
    if (!target.control) return;
    focus(target);
    // Each end is cut to 16 bits, so -1 becomes 0xFFFF.
    LPARAM range = MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end));
    if (isClass(target.control, "ComboBox"))
        SendMessage(target.control, CB_SETEDITSEL, 0, range);
    else
        SendMessage(target.control, EM_SETSEL, 0, range);
}

bool dialogState(host::JournalEntry& entry) {
    user::dialogs::OpenDialog* dialog = user::dialogs::innermost();
    if (!dialog) return false;
    HWND focus = GetFocus();
    // The focus is walked up to the dialog's direct child, so focus inside a combo box's field is
    // reported under the combo box's id.
    while (focus && user::find(focus) && user::isChild(*user::find(focus)) &&
           user::find(focus)->parent != dialog->window)
        focus = user::find(focus)->parent;
    std::vector<std::string> controls;
    for (HWND child : user::childrenOf(dialog->window)) controls.push_back(controlJson(child));
    entry.text("name", dialog->name)
        .number("focus", focus && IsChild(dialog->window, focus) ? GetDlgCtrlID(focus) : 0)
        .raw("controls", jsonArray(controls));
    return true;
}

}  // namespace headless
