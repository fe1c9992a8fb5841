#include "import/menu_trigger.h"

#include "platform/win16.h"

namespace applications {

namespace {

constexpr LPCSTR kFile = "tivor.ini";

bool isOn(LPCSTR key) { return GetPrivateProfileInt("menu", key, 0, kFile) == 1; }

}  // namespace

// As the settings reload reads them: a button counts only when exactly 1.
bool menuHasTrigger() {
    return isOn("rightButton") || isOn("middleButton") || isOn("leftButton") ||
           GetPrivateProfileInt("menu", "hotKey", 0, kFile) != 0;
}

void turnOnRightButton() { WritePrivateProfileString("menu", "rightButton", "1", kFile); }

}  // namespace applications
