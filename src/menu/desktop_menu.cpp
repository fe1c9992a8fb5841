// The desktop menu: built from the records, popped up where the user is, and the
// chosen line carried out.
#include "app/chosen_start.h"
#include "app/tvrclass.h"
#include "commands/runfunction.h"
#include "menu/desktop_menu.h"

namespace {

// The top pop-up and 19 nested sub-menus.
constexpr INT kMenuLevels = 20;

// Lines inside a sub-menu too deep to open go to the deepest level there is,
// so that none of them is lost.
INT levelFor(INT MenuDepth) { return MenuDepth < kMenuLevels ? MenuDepth : kMenuLevels - 1; }

}  // namespace

// The second half of resetDesktopMenu: the settings half calls it last.
void buildDesktopMenu() {
    TivorObjectClass& t = Tivor;
    if (t.hDesktopMenu) DestroyMenu(t.hDesktopMenu);
    t.maxIndex = static_cast<INT>(GetPrivateProfileInt("process", "maxindex", 0, "tivor.ini"));

    HMENU hUserMenu[kMenuLevels] = {};
    INT MenuDepth = 0;
    hUserMenu[0] = CreatePopupMenu();

    // A wider counter, so that a line count of 32767 cannot wrap the loop round.
    for (int i = 1; i <= t.maxIndex; ++i) {
        t.readMenuItem(static_cast<INT>(i));
        switch (t.szExecute[0]) {
            case '{':
                ++MenuDepth;
                if (MenuDepth < kMenuLevels) {
                    hUserMenu[MenuDepth] = CreateMenu();
                    AppendMenu(hUserMenu[MenuDepth - 1], MF_POPUP, hUserMenu[MenuDepth], t.szTitle);
                }
                break;
            case '}':
                --MenuDepth;
                if (MenuDepth < 0) MenuDepth = 0;
                break;
            case '-':
                AppendMenu(hUserMenu[levelFor(MenuDepth)], MF_SEPARATOR, 0, nullptr);
                break;
            case '|':
                AppendMenu(hUserMenu[levelFor(MenuDepth)], MF_MENUBARBREAK, 0, nullptr);
                break;
            default:
                AppendMenu(hUserMenu[levelFor(MenuDepth)], MF_STRING, static_cast<UINT>(i + 100),
                           t.szTitle);
                break;
        }
    }
    t.hDesktopMenu = hUserMenu[0];
}

void TivorObjectClass::runDesktopMenu() {
    POINT point;
    GetCursorPos(&point);
    HWND under = WindowFromPoint(point);
    // Over another program's window (the hot key, say) the menu opens where the
    // Setup dialog put it; until it has, at the cursor all the same.
    if (under != GetDesktopWindow() && under != hWnd) {
        point.x = static_cast<INT>(GetPrivateProfileInt("menu", "x", point.x, "tivor.ini"));
        point.y = static_cast<INT>(GetPrivateProfileInt("menu", "y", point.y, "tivor.ini"));
    }
    SetActiveWindow(hWnd);
    TrackPopupMenu(hDesktopMenu, 0, point.x, point.y, 0, hWnd, nullptr);
}

void TivorObjectClass::executeDesktopMenu(UINT wParam) {
    auto menuChoice = static_cast<INT>(wParam - 100);
    readMenuItem(menuChoice);
    parseExecuteLine();
    if (szFunction[0] == '\0') {
        INT length = lstrlen(szWorkDir);
        if (length > 0 && szWorkDir[length - 1] == '\\') szWorkDir[length - 1] = '\0';
        startChosen(hWnd, szFile, szParams, szWorkDir, iCmdShow);
    } else if (szFunction[0] == '@') {
        runFunction(hWnd, szFile, szParams);
    }
}

void TivorObjectClass::deleteDesktopMenu() {
    if (hDesktopMenu) DestroyMenu(hDesktopMenu);
}
