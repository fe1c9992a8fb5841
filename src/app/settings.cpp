// The settings reload: "tivor.ini" sections "icon" and "menu" into the
// application object, applied to the icon window at once; then the desktop
// menu is built afresh.
#include "app/icon_placement.h"
#include "app/tvrclass.h"
#include "menu/desktop_menu.h"

namespace {

// Where the icon goes when stay-put is on but no position was ever stored.
constexpr INT kNoStoredPosition = static_cast<INT>(0x8000);

}  // namespace

void TivorObjectClass::resetDesktopMenu() {
    iconX = GetPrivateProfileInt("icon", "x", kNoStoredPosition, "tivor.ini");
    iconY = GetPrivateProfileInt("icon", "y", kNoStoredPosition, "tivor.ini");
    iconStayOnTop = GetPrivateProfileInt("icon", "stayontop", 0, "tivor.ini");
    iconStayPut = GetPrivateProfileInt("icon", "stayput", 0, "tivor.ini");
    iconHide = GetPrivateProfileInt("icon", "hideicon", 0, "tivor.ini");

    GetPrivateProfileString("icon", "caption", "Tivor Desktop Menu", szTitle, 256, "tivor.ini");
    SetWindowText(hWnd, szTitle);

    placeIconWindow();

    if (idTimer) KillTimer(hWnd, 1);
    timerCycle = GetPrivateProfileInt("menu", "TimerCycle", 650, "tivor.ini");
    idTimer = SetTimer(hWnd, 1, timerCycle, nullptr);

    rightButton = GetPrivateProfileInt("menu", "rightButton", 0, "tivor.ini");
    middleButton = GetPrivateProfileInt("menu", "middleButton", 0, "tivor.ini");
    leftButton = GetPrivateProfileInt("menu", "leftButton", 0, "tivor.ini");
    doubleClick = GetPrivateProfileInt("menu", "doubleClick", 0, "tivor.ini");

    mouseTrigger = 0;

    hotKey = GetPrivateProfileInt("menu", "hotKey", 0, "tivor.ini");
    hotKeyShft = GetPrivateProfileInt("menu", "shft", 0, "tivor.ini");
    hotKeyAlt = GetPrivateProfileInt("menu", "alt", 0, "tivor.ini");
    hotKeyCtrl = GetPrivateProfileInt("menu", "ctrl", 0, "tivor.ini");
    hotKeyEsc = GetPrivateProfileInt("menu", "esc", 0, "tivor.ini");

    registerHotKey();

    // Later matches win: left over middle over right.
    if (rightButton == 1) mouseTrigger = VK_RBUTTON;
    if (middleButton == 1) mouseTrigger = VK_MBUTTON;
    if (leftButton == 1) mouseTrigger = VK_LBUTTON;

    // The old menu goes first, as the build's first step.
    buildDesktopMenu();
}

// The hot key is taken from every other program, so that it opens the menu the
// moment it is pressed, not at the next tick.  Where it cannot be taken (another
// program holds it, or Esc must be held with it, which no combination can say)
// the timer looks for it at each tick, as before.
void TivorObjectClass::registerHotKey() {
    if (idHotKey) UnregisterHotKey(hWnd, 1);
    idHotKey = 0;
    auto isFlag = [](INT value) { return value == 0 || value == 1; };
    if (hotKey == 0 || hotKeyEsc != 0 || !isFlag(hotKeyShft) || !isFlag(hotKeyAlt) ||
        !isFlag(hotKeyCtrl))
        return;
    UINT modifiers = 0;
    if (hotKeyShft == 1) modifiers |= MOD_SHIFT;
    if (hotKeyAlt == 1) modifiers |= MOD_ALT;
    if (hotKeyCtrl == 1) modifiers |= MOD_CONTROL;
    idHotKey = RegisterHotKey(hWnd, 1, modifiers, static_cast<UINT>(hotKey)) ? 1 : 0;
}
