#include "platform/user/controls/combo_box.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/device_contexts.h"
#include "platform/gdi/text/font.h"
#include "platform/gdi/objects.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/edit/edit.h"
#include "platform/user/controls/typed_bytes.h"
#include "platform/user/controls/list_box/list_box.h"
#include "platform/user/controls/list_box/list_box_state.h"
#include "platform/user/windows/monitors.h"
#include "platform/user/windows/windows.h"

namespace user::controls {

namespace {

constexpr WORD kEditId = 1001;  // the field's id, as Windows gave it
constexpr int kButtonWidth = 17;

struct Combo {
    HWND edit = 0;  // none in a drop-down list
    HWND list = 0;
    int listHeight = 0;
    bool dropped = false;
    // The focus is in the combo box (its field, or a drop-down list itself).
    bool focused = false;
    // The field changes because a line was chosen or the program changed it.
    bool settingText = false;
    LRESULT beforePress = -1;  // the list's line when the button went down on it
    TypedBytes typing;  // a drop-down list's typed character still arriving
};

std::map<HWND, Combo> combos;

Combo* comboOf(HWND window) {
    auto found = combos.find(window);
    return found == combos.end() ? nullptr : &found->second;
}

LONG styleOf(HWND window) { return find(window) ? find(window)->style : 0; }
bool isDropDownList(HWND window) { return (styleOf(window) & 0x0003) == CBS_DROPDOWNLIST; }

int fieldHeight() { return gdi::Font::system().metrics().height + 8; }

std::string lineText(HWND list, LRESULT index) {
    if (index < 0) return {};
    char buffer[kListTextLimit];
    buffer[0] = '\0';
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), FarPointer(buffer));
    return buffer;
}

LRESULT selection(const Combo& combo) { return SendMessage(combo.list, LB_GETCURSEL, 0, 0); }

// The line that is `text` as a whole, without regard to case, or -1.
LRESULT lineNamed(const Combo& combo, const char* text) {
    LRESULT count = SendMessage(combo.list, LB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index)
        if (lstrcmpi(lineText(combo.list, index).c_str(), text) == 0) return index;
    return -1;
}

// The field's text as the program or a chosen line puts it there: no news of typing.
void setFieldText(Combo& combo, const char* text) {
    combo.settingText = true;
    SendMessage(combo.edit, WM_SETTEXT, 0, FarPointer(text));
    combo.settingText = false;
}

void redraw(HWND window) { InvalidateRect(window, nullptr, TRUE); }

// Shows line `index` in the field, as choosing it does.
void showLine(HWND window, Combo& combo, LRESULT index) {
    // No such line (-1 among them) leaves none chosen.
    if (SendMessage(combo.list, LB_SETCURSEL, static_cast<WPARAM>(index), 0) < 0)
        SendMessage(combo.list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    if (combo.edit) {
        setFieldText(combo, lineText(combo.list, selection(combo)).c_str());
        SendMessage(combo.edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    }
    redraw(window);
}

// A person chose line `index`: it shows, and the parent hears of it.
void choose(HWND window, Combo& combo, LRESULT index) {
    if (index < 0 || index >= SendMessage(combo.list, LB_GETCOUNT, 0, 0)) return;
    bool changed = index != selection(combo);
    showLine(window, combo, index);
    if (changed) notifyParent(window, CBN_SELCHANGE);
}

void closeUp(HWND window) {
    Combo* combo = comboOf(window);
    if (!combo || !combo->dropped) return;
    combo->dropped = false;
    ShowWindow(combo->list, SW_HIDE);
    redraw(window);
    notifyParent(window, CBN_CLOSEUP);
}

void dropDown(HWND window) {
    Combo* combo = comboOf(window);
    if (!combo || combo->dropped) return;
    notifyParent(window, CBN_DROPDOWN);
    combo = comboOf(window);
    if (!combo) return;
    RECT field = screenRect(*find(window));
    RECT monitor = monitorAt({static_cast<INT>(field.left), static_cast<INT>(field.top)});
    int width = field.right - field.left;
    int y = field.bottom;
    // No room below on its monitor: the list opens above the field.
    if (y + combo->listHeight > monitor.bottom)
        y = std::max<int>(monitor.top, field.top - combo->listHeight);
    combo->dropped = true;
    SetWindowPos(combo->list, HWND_TOP, field.left, static_cast<INT>(y), static_cast<INT>(width),
                 static_cast<INT>(combo->listHeight), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    redraw(window);
}

void toggle(HWND window) {
    Combo* combo = comboOf(window);
    if (combo && combo->dropped)
        closeUp(window);
    else
        dropDown(window);
}

// The keys a combo box answers in its field: the arrows choose, F4 and
// Alt+Down drop the list down or close it, Enter and Escape close it.
bool comboKey(HWND window, UINT message, WPARAM key) {
    Combo* combo = comboOf(window);
    if (!combo) return false;
    bool f4 = message == WM_KEYDOWN && key == VK_F4;  // Alt+F4 is the window's
    if (f4 || (message == WM_SYSKEYDOWN && (key == VK_DOWN || key == VK_UP))) {
        toggle(window);
        return true;
    }
    if (message != WM_KEYDOWN) return false;
    if ((key == VK_RETURN || key == VK_ESCAPE) && combo->dropped) {
        closeUp(window);
        return true;
    }
    if (key == VK_UP || key == VK_DOWN) {
        LRESULT at = selection(*combo);
        LRESULT next = at < 0 ? 0 : at + (key == VK_DOWN ? 1 : -1);
        choose(window, *combo, std::max<LRESULT>(next, 0));
        return true;
    }
    return false;
}

// While the list is down, Enter and Escape close it rather than the dialog;
// every other key (Tab among them) is still the dialog's.
LRESULT closingKeys(const Combo& combo, LPARAM asked) {
    const auto* msg = static_cast<const MSG*>(FarAddress(asked));
    bool closing = msg && msg->message == WM_KEYDOWN &&
                   (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
    return combo.dropped && closing ? DLGC_WANTALLKEYS : 0;
}

LRESULT fieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND combo = GetParent(edit);
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && comboKey(combo, message, wParam))
        return 0;
    if (message == WM_GETDLGCODE) {
        LRESULT code = editProc(edit, message, wParam, lParam);
        if (const Combo* c = comboOf(combo)) code |= closingKeys(*c, lParam);
        return code;
    }
    return editProc(edit, message, wParam, lParam);
}

// The line under a point of the list, or -1 when the point is on none.
LRESULT lineAt(HWND list, listbox::ListBox& box, LPARAM point) {
    auto x = static_cast<INT>(LOWORD(static_cast<DWORD>(point)));
    auto y = static_cast<INT>(HIWORD(static_cast<DWORD>(point)));
    ListBoxView view = listbox::viewOf(list, box);
    if (!view.list().contains(x, y)) return -1;
    int line = view.lineAt(y);
    return line == ListBoxModel::kNone ? -1 : line;
}

// A line let go on in the list is chosen (the parent hears when it is another
// than `before`), and the list closes.
void chooseFromList(HWND window, LRESULT chosen, LRESULT before) {
    Combo* combo = comboOf(window);
    if (!combo) return;
    if (chosen >= 0) {
        showLine(window, *combo, chosen);
        if (chosen != before) notifyParent(window, CBN_SELCHANGE);
    }
    closeUp(window);
}

// The list: the button let go on it chooses a line when it went down on the
// lines (the list highlighted the line under it as it went) or on the combo
// box's button (the line it is let go on is the one).  A press on the scroll
// bar only scrolls.
LRESULT listProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = GetParent(list);
    Combo* combo = comboOf(window);
    listbox::ListBox* box = listbox::find(list);
    if (!combo || !box) return listBoxProc(list, message, wParam, lParam);
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        combo->beforePress = selection(*combo);
    if (message != WM_LBUTTONUP) return listBoxProc(list, message, wParam, lParam);
    // What the button was doing, before the list lets go of it.
    listbox::Drag drag = box->drag;
    LRESULT under = drag == listbox::Drag::None ? lineAt(list, *box, lParam) : -1;
    LRESULT before = drag == listbox::Drag::None ? selection(*combo) : combo->beforePress;
    LRESULT result = listBoxProc(list, message, wParam, lParam);
    if (drag == listbox::Drag::Selecting)
        chooseFromList(window, SendMessage(list, LB_GETCURSEL, 0, 0), before);
    else if (under >= 0)
        chooseFromList(window, under, before);
    return result;
}

void create(HWND window, const CREATESTRUCT* create) {
    Combo combo;
    int width = create->cx;
    int height = fieldHeight();
    combo.listHeight = std::max<int>(create->cy - height, 2 * gdi::Font::system().metrics().height + 2);
    SetWindowPos(window, 0, 0, 0, static_cast<INT>(width), static_cast<INT>(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LONG style = create->style;
    if (!isDropDownList(window)) {
        LONG editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER |
                         ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
        combo.edit = CreateWindow("Edit", "", editStyle, 0, 0,
                                  static_cast<INT>(width - kButtonWidth - 1), static_cast<INT>(height),
                                  window, kEditId, create->hInstance, nullptr);
        if (Window* edit = find(combo.edit)) edit->procedure = fieldProc;
    }
    LONG listStyle = WS_POPUP | LBS_NOTIFY |
                     ((style & WS_VSCROLL) ? WS_VSCROLL : 0) | ((style & CBS_SORT) ? LBS_SORT : 0);
    combo.list = CreateWindow("ListBox", "", listStyle, 0, 0, static_cast<INT>(width),
                              static_cast<INT>(combo.listHeight), window, 0, create->hInstance,
                              nullptr);
    if (Window* list = find(combo.list)) list->procedure = listProc;
    combos[window] = combo;
}

void paint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    auto painter = gdi::painterOf(dc);
    const Combo* combo = comboOf(window);
    if (painter && combo) {
        RECT client = clientRect(window);
        gdi::Rect button{client.right - kButtonWidth, 0, client.right, client.bottom};
        bool enabled = IsWindowEnabled(window);
        if (!combo->edit) {
            gdi::Rect field{0, 0, button.left + 1, client.bottom};
            painter->fillRect(field, gdi::kWhite);
            painter->frameRect(field, gdi::kBlack);
            gdi::Rect text{2, 2, field.right - 2, field.bottom - 2};
            gdi::Colour ink = enabled ? gdi::kBlack : gdi::kDarkGrey;
            if (combo->focused) {
                painter->fillRect(text, gdi::systemColour(COLOR_HIGHLIGHT));
                ink = gdi::kWhite;
            }
            std::string shown = lineText(combo->list, selection(*combo));
            int y = (client.bottom - gdi::Font::system().metrics().height) / 2;
            painter->within(text).text(text.left + 2, y, shown, ink);
        } else {
            painter->fillRect({button.left - 1, 0, button.left, client.bottom}, gdi::kWhite);
        }
        painter->fillRect(button, gdi::kLightGrey);
        painter->frameRect(button, gdi::kBlack);
        gdi::Rect face{button.left + 1, 1, button.right - 1, button.bottom - 1};
        painter->bevel(face, combo->dropped ? gdi::Bevel::Sunken : gdi::Bevel::Raised);
        // A black arrow pointing down, over a short bar.
        int cx = (button.left + button.right) / 2 + (combo->dropped ? 1 : 0);
        int top = client.bottom / 2 - 3 + (combo->dropped ? 1 : 0);
        gdi::Colour arrow = enabled ? gdi::kBlack : gdi::kDarkGrey;
        for (int row = 0; row < 4; ++row)
            painter->fillRect({cx - 3 + row, top + row, cx + 4 - row, top + row + 1}, arrow);
        painter->fillRect({cx - 3, top + 6, cx + 4, top + 7}, arrow);
    }
    EndPaint(window, &ps);
}

// Typing a letter in a drop-down list chooses the next line that starts with it.
// A drop-down list finds its next line that starts with the character typed,
// once all the character's bytes have come.
void typeInList(HWND window, Combo& combo, unsigned char byte) {
    std::string prefix = combo.typing.take(byte);
    if (prefix.empty()) return;
    LRESULT at = SendMessage(combo.list, LB_FINDSTRING, static_cast<WPARAM>(selection(combo)),
                             FarPointer(prefix.c_str()));
    if (at >= 0) choose(window, combo, at);
}

LRESULT forwardToList(const Combo& combo, UINT listMessage, WPARAM wParam, LPARAM lParam) {
    LRESULT result = SendMessage(combo.list, listMessage, wParam, lParam);
    return result == LB_ERRSPACE ? CB_ERR - 1 : result;
}

}  // namespace

bool isComboList(HWND listBox) {
    const Window* list = find(listBox);
    return list && !isChild(*list) && comboOf(list->parent) && comboOf(list->parent)->list == listBox;
}

LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        create(window, static_cast<const CREATESTRUCT*>(FarAddress(lParam)));
        return 0;
    }
    Combo* combo = comboOf(window);
    if (!combo) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            combos.erase(window);
            return DefWindowProc(window, message, wParam, lParam);
        case WM_PAINT:
            paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS | closingKeys(*combo, lParam);
        case WM_SETFOCUS:
            // The field takes the focus on: the parent hears of it from there.
            if (combo->edit) {
                SetFocus(combo->edit);
            } else {
                combo->focused = true;
                redraw(window);
                notifyParent(window, CBN_SETFOCUS);
            }
            return 0;
        case WM_KILLFOCUS:
            if (!combo->edit) {
                combo->focused = false;
                closeUp(window);
                redraw(window);
                notifyParent(window, CBN_KILLFOCUS);
            }
            return 0;
        case WM_COMMAND:
            // The field's news is the combo box's news.
            if (static_cast<WORD>(wParam) == kEditId) {
                auto code = HIWORD(static_cast<DWORD>(lParam));
                if (code == EN_SETFOCUS && !combo->focused) {
                    combo->focused = true;
                    notifyParent(window, CBN_SETFOCUS);
                }
                // Focus given to the combo box itself comes straight back to the field.
                if (code == EN_KILLFOCUS && GetFocus() != window) {
                    combo->focused = false;
                    closeUp(window);
                    notifyParent(window, CBN_KILLFOCUS);
                }
                if (code == EN_UPDATE && !combo->settingText) notifyParent(window, CBN_EDITUPDATE);
                if (code == EN_CHANGE && !combo->settingText) notifyParent(window, CBN_EDITCHANGE);
            }
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(combo->edit ? combo->edit : window);
            toggle(window);
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (comboKey(window, message, wParam)) return 0;
            return DefWindowProc(window, message, wParam, lParam);
        case WM_CHAR:
            if (!combo->edit && wParam >= 0x20) typeInList(window, *combo, static_cast<unsigned char>(wParam));
            return 0;
        case WM_ENABLE:
            if (combo->edit) EnableWindow(combo->edit, wParam ? TRUE : FALSE);
            if (!wParam) closeUp(window);
            redraw(window);
            return 0;
        case WM_SETTEXT: {
            auto* text = static_cast<const char*>(FarAddress(lParam));
            if (combo->edit) {
                setFieldText(*combo, text);
                return TRUE;
            }
            // A drop-down list shows only its lines: the text must be one of them.
            LRESULT at = text ? lineNamed(*combo, text) : -1;
            if (at < 0) return CB_ERR;
            showLine(window, *combo, at);
            return TRUE;
        }
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH: {
            if (combo->edit) return SendMessage(combo->edit, message, wParam, lParam);
            std::string shown = lineText(combo->list, selection(*combo));
            if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(shown.size());
            auto* buffer = static_cast<char*>(FarAddress(lParam));
            if (!buffer || wParam == 0) return 0;
            lstrcpyn(buffer, shown.c_str(), static_cast<INT>(std::min<WPARAM>(wParam, 0x7FFF)));
            return lstrlen(buffer);
        }
        case CB_ADDSTRING: return forwardToList(*combo, LB_ADDSTRING, wParam, lParam);
        case CB_INSERTSTRING: return forwardToList(*combo, LB_INSERTSTRING, wParam, lParam);
        case CB_DELETESTRING:
            redraw(window);  // the line a drop-down list shows may be the one going
            return forwardToList(*combo, LB_DELETESTRING, wParam, lParam);
        case CB_GETCOUNT: return forwardToList(*combo, LB_GETCOUNT, wParam, lParam);
        case CB_GETCURSEL: return forwardToList(*combo, LB_GETCURSEL, wParam, lParam);
        case CB_GETLBTEXT: return forwardToList(*combo, LB_GETTEXT, wParam, lParam);
        case CB_GETLBTEXTLEN: return forwardToList(*combo, LB_GETTEXTLEN, wParam, lParam);
        case CB_FINDSTRING: return forwardToList(*combo, LB_FINDSTRING, wParam, lParam);
        case CB_RESETCONTENT:
            SendMessage(combo->list, LB_RESETCONTENT, 0, 0);
            if (combo->edit) setFieldText(*combo, "");
            redraw(window);
            return CB_OKAY;
        case CB_SETCURSEL: {
            LRESULT count = SendMessage(combo->list, LB_GETCOUNT, 0, 0);
            auto index = static_cast<LRESULT>(static_cast<INT>(wParam));
            showLine(window, *combo, index);
            return index >= 0 && index < count ? index : CB_ERR;
        }
        case CB_GETEDITSEL:
            return combo->edit ? SendMessage(combo->edit, EM_GETSEL, 0, 0) : CB_ERR;
        case CB_SETEDITSEL:
            if (!combo->edit) return CB_ERR;
            SendMessage(combo->edit, EM_SETSEL, 0, lParam);
            return TRUE;
        case CB_LIMITTEXT:
            if (!combo->edit) return CB_ERR;
            SendMessage(combo->edit, EM_LIMITTEXT, wParam, 0);
            return TRUE;
        case CB_SHOWDROPDOWN:
            if (wParam)
                dropDown(window);
            else
                closeUp(window);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return combo->dropped ? TRUE : FALSE;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace user::controls
