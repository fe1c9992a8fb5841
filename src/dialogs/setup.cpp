// The Setup dialog: the icon's and the desktop menu's settings, read from
// tivor.ini when it opens and all written back on OK, after which the icon
// window and the menu follow them at once.
#include "app/tvrclass.h"

namespace {

// Control IDs of the Setup dialog's fields; each must match the dialog template, or the Get/Set
// and check calls below address the wrong control.
constexpr INT kMenuX = 58;
constexpr INT kMenuY = 59;
constexpr INT kTimerInterval = 60;
constexpr INT kCaption = 65;
constexpr INT kHotKeyList = 68;
constexpr INT kLeftButton = 48;
constexpr INT kMiddleButton = 49;
constexpr INT kRightButton = 50;
constexpr INT kDoubleClick = 43;
constexpr INT kShift = 44;
constexpr INT kCtrl = 45;
constexpr INT kAlt = 46;
constexpr INT kEscape = 47;
constexpr INT kHideIcon = 51;
constexpr INT kStayPut = 52;
constexpr INT kStayOnTop = 53;

// The hot-key list's lines: line n, above 0, stands for the key VK_F1 + n - 1.
constexpr const char* kHotKeyNames[] = {"(NONE)", "F1", "F2", "F3", "F4",  "F5", "F6",
                                        "F7",     "F8", "F9", "F10", "F11", "F12"};
constexpr INT kLineToKey = 111;

// GetPrivateProfileInt gives the default when the key is missing and returns a UINT, cast back to
// INT here.
INT readInt(LPCSTR section, LPCSTR key, INT defaultValue) {
    return static_cast<INT>(GetPrivateProfileInt(section, key, defaultValue, "tivor.ini"));
}

// Writes the value as signed decimal text, so -5 is stored as "-5" and 0 as "0".
void writeInt(LPCSTR section, LPCSTR key, INT value) {
    char number[256];
    wsprintf(number, "%i", value);
    WritePrivateProfileString(section, key, number, "tivor.ini");
}

// Only a stored value of exactly 1 checks the box; 2 or -1 shows unchecked, and OK then writes it
// back as 0.
void check(HWND hDlg, INT id, INT setting) { CheckDlgButton(hDlg, id, setting == 1 ? 1 : 0); }

INT checked(HWND hDlg, INT id) { return IsDlgButtonChecked(hDlg, id) ? 1 : 0; }

// Section and key names differ in case from those saveSettings writes ("TimerCycle" against
// "timerCycle"); profile lookups ignore case, so they still meet.
void loadSettings(TivorObjectClass& t) {
    t.xPos = readInt("Menu", "x", 10);
    t.yPos = readInt("Menu", "y", 10);
    t.timerCycle = static_cast<UINT>(readInt("Menu", "TimerCycle", 650));
    t.rightButton = readInt("Menu", "RightButton", 1);
    t.middleButton = readInt("Menu", "MiddleButton", 0);
    t.leftButton = readInt("Menu", "LeftButton", 0);
    t.doubleClick = readInt("Menu", "DoubleClick", 0);
    t.iconStayOnTop = readInt("icon", "stayontop", 0);
    t.iconStayPut = readInt("icon", "stayput", 0);
    t.iconHide = readInt("icon", "hideicon", 0);
    t.hotKeyShft = readInt("menu", "shft", 0);
    t.hotKeyAlt = readInt("menu", "alt", 0);
    t.hotKeyCtrl = readInt("menu", "ctrl", 0);
    t.hotKeyEsc = readInt("menu", "esc", 0);
    GetPrivateProfileString("icon", "caption", "Tivor Desktop Menu", t.szTitle, 256, "tivor.ini");
}

// Numbers are shown unsigned, so a negative x read from the file appears as its 16-bit unsigned
// value.
void showSettings(TivorObjectClass& t, HWND hDlg) {
    SetDlgItemInt(hDlg, kMenuX, static_cast<UINT>(t.xPos), FALSE);
    SetDlgItemInt(hDlg, kMenuY, static_cast<UINT>(t.yPos), FALSE);
    SetDlgItemInt(hDlg, kTimerInterval, t.timerCycle, FALSE);
    SetDlgItemText(hDlg, kCaption, t.szTitle);
    check(hDlg, kRightButton, t.rightButton);
    check(hDlg, kMiddleButton, t.middleButton);
    check(hDlg, kLeftButton, t.leftButton);
    check(hDlg, kDoubleClick, t.doubleClick);
    check(hDlg, kStayOnTop, t.iconStayOnTop);
    check(hDlg, kStayPut, t.iconStayPut);
    check(hDlg, kHideIcon, t.iconHide);
    check(hDlg, kShift, t.hotKeyShft);
    check(hDlg, kAlt, t.hotKeyAlt);
    check(hDlg, kCtrl, t.hotKeyCtrl);
    check(hDlg, kEscape, t.hotKeyEsc);
}

// Only the function keys can be the hot key here; any other stored key shows as none.
void showHotKey(TivorObjectClass& t, HWND hDlg) {
    // Adds the names in array order, so a line's index equals its kHotKeyNames index.
    for (LPCSTR name : kHotKeyNames)
        SendDlgItemMessage(hDlg, kHotKeyList, LB_ADDSTRING, 0, FarPointer(name));
    SendDlgItemMessage(hDlg, kHotKeyList, LB_SETCURSEL, 0, 0);
    t.hotKey = readInt("menu", "Hotkey", 0);
    if (t.hotKey > 0 && t.hotKey >= VK_F1 && t.hotKey <= VK_F12)
        SendDlgItemMessage(hDlg, kHotKeyList, LB_SETCURSEL, static_cast<WPARAM>(t.hotKey - kLineToKey),
                           0);
}

void saveSettings(TivorObjectClass& t, HWND hDlg) {
    RECT rect;
    // The icon's position is taken from its window's current screen rectangle, not from a field of
    // the dialog.
    GetWindowRect(t.hWnd, &rect);
    t.iconX = rect.left;
    t.iconY = rect.top;
    // The caption is cut to 255 characters plus its terminator before being stored and written.
    GetDlgItemText(hDlg, kCaption, t.szTitle, 256);
    WritePrivateProfileString("icon", "caption", t.szTitle, "tivor.ini");
    // Text that is no unsigned number reads as 0.
    t.xPos = static_cast<INT>(GetDlgItemInt(hDlg, kMenuX, nullptr, FALSE));
    t.yPos = static_cast<INT>(GetDlgItemInt(hDlg, kMenuY, nullptr, FALSE));
    t.timerCycle = GetDlgItemInt(hDlg, kTimerInterval, nullptr, FALSE);
    t.rightButton = checked(hDlg, kRightButton);
    t.leftButton = checked(hDlg, kLeftButton);
    t.middleButton = checked(hDlg, kMiddleButton);
    t.doubleClick = checked(hDlg, kDoubleClick);
    t.iconHide = checked(hDlg, kHideIcon);
    t.iconStayOnTop = checked(hDlg, kStayOnTop);
    t.iconStayPut = checked(hDlg, kStayPut);

    // Every setting is written back, even one the user left unchanged.
    writeInt("menu", "x", t.xPos);
    writeInt("menu", "y", t.yPos);
    writeInt("menu", "timerCycle", static_cast<INT>(t.timerCycle));
    writeInt("menu", "RightButton", t.rightButton);
    writeInt("menu", "LeftButton", t.leftButton);
    writeInt("menu", "MiddleButton", t.middleButton);
    writeInt("menu", "DoubleClick", t.doubleClick);
    writeInt("icon", "HideIcon", t.iconHide);
    writeInt("icon", "StayOnTop", t.iconStayOnTop);
    writeInt("icon", "Stayput", t.iconStayPut);
    writeInt("icon", "x", t.iconX);
    writeInt("icon", "y", t.iconY);
}

// The hot-key modifier boxes are saved here rather than in saveSettings, and the setup handler
// calls this after it.
void saveHotKey(TivorObjectClass& t, HWND hDlg) {
    t.hotKey = static_cast<INT>(SendDlgItemMessage(hDlg, kHotKeyList, LB_GETCURSEL, 0, 0));
    if (t.hotKey > 0) t.hotKey = static_cast<INT>(t.hotKey + kLineToKey);
    t.hotKeyShft = checked(hDlg, kShift);
    t.hotKeyAlt = checked(hDlg, kAlt);
    t.hotKeyCtrl = checked(hDlg, kCtrl);
    t.hotKeyEsc = checked(hDlg, kEscape);
    writeInt("menu", "Hotkey", t.hotKey);
    writeInt("menu", "shft", t.hotKeyShft);
    writeInt("menu", "alt", t.hotKeyAlt);
    writeInt("menu", "ctrl", t.hotKeyCtrl);
    writeInt("menu", "esc", t.hotKeyEsc);
}

}  // namespace

// Dialog procedure: nonzero means the message was handled.
INT TivorObjectClass::setup(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // Opening the dialog loads the settings into Tivor, whatever comes after.
        loadSettings(*this);
        showSettings(*this, hDlg);
        showHotKey(*this, hDlg);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    // Both saves run before the dialog ends, and resetDesktopMenu runs after, so the menu is
    // rebuilt from the values just stored.
    if (wParam == IDOK) {
        saveSettings(*this, hDlg);
        saveHotKey(*this, hDlg);
        EndDialog(hDlg, 1);
        resetDesktopMenu();
        return 1;
    }
    // Cancel writes nothing, but the values loadSettings put into Tivor's members when the dialog
    // opened remain in them.
    if (wParam == IDCANCEL) {
        EndDialog(hDlg, 1);
        return 1;
    }
    // Other commands, such as clicks on the check boxes, are left to the dialog's default
    // handling.
    return 0;
}
