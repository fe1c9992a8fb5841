// The icon window's procedure: everything Tivor does happens here.  Clicks on
// the icon, the hot key and a button held over the bare desktop call up the
// desktop menu, as does `tvr --menu`; its choices, the system menu's commands
// and `tvr --function` requests are carried out; the icon is kept in place and
// on top; dropped files are opened; tivor.ini is followed as others change it.
#include "app/icon_placement.h"
#include "app/confirmation.h"
#include "app/requests.h"
#include "app/settings_followed.h"
#include "app/tvrclass.h"
#include "commands/runfunction.h"

namespace {

// System-menu and Options-menu command ids.
constexpr UINT kHelp = 10;
constexpr UINT kRunStartupGroup = 12;
constexpr UINT kRun = 13;
constexpr UINT kCloseWindowsQuietly = 14;
constexpr UINT kExitWindows = 15;
constexpr UINT kClearAllWindows = 17;
constexpr UINT kInitWindows = 18;
constexpr UINT kRestartWindows = 19;
constexpr UINT kRebootSystem = 20;
constexpr UINT kMaximizeAllWindows = 21;
constexpr UINT kMinimizeAllWindows = 22;
constexpr UINT kRestoreAllWindows = 23;
constexpr UINT kSystemSetup = 24;
constexpr UINT kAbout = 25;
constexpr UINT kSetup = 26;
constexpr UINT kMenuEditor = 27;
constexpr UINT kCloseTivor = 29;
constexpr UINT kDesktopMenu = 33;

void setUpSystemMenu(HWND hWnd) {
    HMENU systemMenu = GetSystemMenu(hWnd, FALSE);
    DeleteMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(systemMenu, SC_MINIMIZE, MF_BYCOMMAND);
    DeleteMenu(systemMenu, SC_RESTORE, MF_BYCOMMAND);
    DeleteMenu(systemMenu, SC_SIZE, MF_BYCOMMAND);
    AppendMenu(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(systemMenu, MF_STRING, kDesktopMenu, "&Desktop Menu");
    AppendMenu(systemMenu, MF_STRING, SC_SCREENSAVE, "Screen &Saver");
    AppendMenu(systemMenu, MF_STRING, kRun, "&Run");
    AppendMenu(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(systemMenu, MF_POPUP, LoadMenu(Tivor.hInstance, "TivorMenu"), "&Options");
    AppendMenu(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(systemMenu, MF_STRING, kExitWindows, "Exit Windows");
    DragAcceptFiles(hWnd, TRUE);
}

void shutDown(HWND hWnd) {
    if (Tivor.idTimer) KillTimer(hWnd, 1);
    if (Tivor.idHotKey) UnregisterHotKey(hWnd, 1);
    DragAcceptFiles(hWnd, FALSE);
    if (Tivor.iconStayPut == 1 && Tivor.iconHide == 0) {
        RECT rect;
        GetWindowRect(hWnd, &rect);
        char number[256];
        wsprintf(number, "%i", rect.left);
        WritePrivateProfileString("icon", "x", number, "tivor.ini");
        wsprintf(number, "%i", rect.top);
        WritePrivateProfileString("icon", "y", number, "tivor.ini");
    }
    Tivor.deleteDesktopMenu();
    PostQuitMessage(0);
}

// Whether a click on the icon calls up the menu: the button must be enabled, and
// single clicks count only without double-click mode, double clicks only with it.
bool mouseOpensMenu(UINT message) {
    const TivorObjectClass& t = Tivor;
    switch (message) {
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP: return t.leftButton == 1 && t.doubleClick == 0;
        case WM_LBUTTONDBLCLK:
        case WM_NCLBUTTONDBLCLK: return t.leftButton == 1 && t.doubleClick == 1;
        case WM_MBUTTONUP:
        case WM_NCMBUTTONUP: return t.middleButton == 1 && t.doubleClick == 0;
        case WM_MBUTTONDBLCLK:
        case WM_NCMBUTTONDBLCLK: return t.middleButton == 1 && t.doubleClick == 1;
        case WM_RBUTTONUP:
        case WM_NCRBUTTONUP: return t.rightButton == 1 && t.doubleClick == 0;
        case WM_RBUTTONDBLCLK:
        case WM_NCRBUTTONDBLCLK: return t.rightButton == 1 && t.doubleClick == 1;
        default: return false;
    }
}

bool isActivationMessage(UINT message) {
    switch (message) {
        case WM_LBUTTONUP: case WM_NCLBUTTONUP: case WM_LBUTTONDBLCLK: case WM_NCLBUTTONDBLCLK:
        case WM_MBUTTONUP: case WM_NCMBUTTONUP: case WM_MBUTTONDBLCLK: case WM_NCMBUTTONDBLCLK:
        case WM_RBUTTONUP: case WM_NCRBUTTONUP: case WM_RBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK:
            return true;
        default:
            return false;
    }
}

// A modifier counts as down while it is held, freshly pressed or not: people
// press Ctrl and F5 together, well within one tick.
INT modifierDown(INT key) { return (GetAsyncKeyState(key) & 0x8000) ? 1 : 0; }

// Polled on every tick: a button held over the bare desktop, then the hot key
// when the platform could not take it for us (it comes as WM_HOTKEY when it could).
void pollTriggers() {
    TivorObjectClass& t = Tivor;
    UINT trigger = GetAsyncKeyState(t.mouseTrigger);
    POINT cursor;
    GetCursorPos(&cursor);
    if (trigger == 0x8000 && t.doubleClick == 0) {
        if (WindowFromPoint(cursor) == t.hDeskTop) t.runDesktopMenu();
        return;
    }
    if (t.hotKey == 0 || t.idHotKey) return;
    INT shift = modifierDown(VK_SHIFT);
    INT alt = modifierDown(VK_MENU);
    INT ctrl = modifierDown(VK_CONTROL);
    INT escape = modifierDown(VK_ESCAPE);
    bool hotKeyCounts = GetAsyncKeyState(t.hotKey) != 0;
    if (t.hotKeyShft == shift && t.hotKeyAlt == alt && t.hotKeyCtrl == ctrl &&
        t.hotKeyEsc == escape && hotKeyCounts)
        t.runDesktopMenu();
}

void function(HWND hWnd, const char* name) {
    char func[256];
    char params[256] = "";
    lstrcpy(func, name);
    runFunction(hWnd, func, params);
}

// Tivor's help file in the Windows directory, when there is one; without it,
// help with no file named, which is Tivor's own manual.
void showTivorHelp(HWND hWnd) {
    char path[256];
    lstrcpyn(path, Tivor.windowsDir, 240);
    INT length = lstrlen(path);
    if (length > 0 && path[length - 1] != '\\') lstrcat(path, "\\");
    lstrcat(path, "tivor.hlp");
    WinHelp(hWnd, FileGetAttributes(path) >= 0 ? "tivor.hlp" : "", HELP_INDEX, 0);
}

void systemCommand(HWND hWnd, UINT id) {
    TivorObjectClass& t = Tivor;
    switch (id) {
        case kHelp: showTivorHelp(hWnd); break;
        case kRunStartupGroup: t.executeStartupFolder(); break;
        case kRun: function(hWnd, "@Runit"); break;
        case kCloseWindowsQuietly: ExitWindows(0, 0); break;
        case kExitWindows:
            if (confirmedByUser("Exit Windows?")) ExitWindows(0, 0);
            break;
        case kClearAllWindows: function(hWnd, "@clearAllWindows"); break;
        case kInitWindows:
            t.executeLoadLine();
            t.executeRunLine();
            t.executeStartupFolder();
            break;
        case kRestartWindows:
            if (confirmedByUser("Close and Restart Windows?")) ExitWindows(EW_RESTARTWINDOWS, 0);
            break;
        case kRebootSystem:
            if (confirmedByUser("Reboot System?")) ExitWindows(EW_REBOOTSYSTEM, 0);
            break;
        case kMaximizeAllWindows: function(hWnd, "@maximizeAllWindows"); break;
        case kMinimizeAllWindows: function(hWnd, "@minimizeAllWindows"); break;
        case kRestoreAllWindows: function(hWnd, "@restoreAllWindows"); break;
        case kSystemSetup: function(hWnd, "@SystemSetup"); break;
        case kAbout: function(hWnd, "@About"); break;
        case kSetup: function(hWnd, "@Setup"); break;
        case kMenuEditor: function(hWnd, "@MenuEditor"); break;
        case kCloseTivor: PostMessage(t.hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case kDesktopMenu: t.runDesktopMenu(); break;
        default: break;
    }
}

}  // namespace

LONG TivorObjectClass::wndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (isActivationMessage(message)) {
        if (mouseOpensMenu(message)) runDesktopMenu();
        return 0;
    }
    switch (message) {
        case WM_CREATE:
            setUpSystemMenu(hWnd);
            return 0;
        case WM_DESTROY:
            shutDown(hWnd);
            return 0;
        case WM_MOVE:
            placeIconWindow();
            return DefWindowProc(hWnd, message, wParam, lParam);
        case WM_QUERYOPEN:
            return 0;
        case WM_TIMER:
            pollTriggers();
            return DefWindowProc(hWnd, message, wParam, lParam);
        case WM_COMMAND:
            executeDesktopMenu(wParam);
            return 0;
        case WM_SYSCOMMAND:
            systemCommand(hWnd, wParam);
            placeIconWindow();
            return DefWindowProc(hWnd, message, wParam, lParam);
        case WM_HOTKEY:
            runDesktopMenu();
            return 0;
        case WM_COPYDATA:
            return takeRequest(hWnd, lParam);
        case WM_WININICHANGE:
            profileChanged(hWnd, lParam);
            return 0;
        case WM_ENABLE:
            iconWindowEnabled(hWnd, wParam);
            return DefWindowProc(hWnd, message, wParam, lParam);
        case WM_DROPFILES:
            dragFiles(wParam);
            return 0;
        default:
            return DefWindowProc(hWnd, message, wParam, lParam);
    }
}
