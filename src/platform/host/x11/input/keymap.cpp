/*
 * Turns X key symbols and mouse buttons into the platform's virtual keys and keeps, per keyboard,
 * a table from each key code to the virtual key it gives. Letters, digits and function keys are
 * worked out from their symbol's range, and the rest are looked up in a fixed table. Keymap fills
 * its table from the server at construction, and reload() must run again after the keyboard's map
 * changes, since the table is never refreshed otherwise.
 */
#include "platform/host/x11/input/keymap.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>

namespace x11 {

namespace {

// One symbol and its virtual key. Several symbols can share a key, such as a keypad key and its
// main-keyboard twin.
struct Named {
    KeySym symbol;
    INT key;
};

// Keys Windows 3.1 named that win16.h leaves as numbers.
constexpr INT kPause = 0x13;
constexpr INT kCapsLock = 0x14;
constexpr INT kPrintScreen = 0x2C;
constexpr INT kNumLock = 0x90;
constexpr INT kScrollLock = 0x91;
constexpr INT kLastFunctionKey = 24;

// AltGr (ISO_Level3_Shift) is none of them: it chooses what a key types and
// is no Alt, so that AltGr and a letter types its character, not a mnemonic
// or an Alt hot key.
constexpr Named kNamedKeys[] = {
    {XK_BackSpace, VK_BACK},     {XK_Tab, VK_TAB},           {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},      {XK_KP_Enter, VK_RETURN},   {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},        {XK_KP_Space, VK_SPACE},    {XK_Prior, VK_PRIOR},
    {XK_KP_Prior, VK_PRIOR},     {XK_Next, VK_NEXT},         {XK_KP_Next, VK_NEXT},
    {XK_End, VK_END},            {XK_KP_End, VK_END},        {XK_Home, VK_HOME},
    {XK_KP_Home, VK_HOME},       {XK_Left, VK_LEFT},         {XK_KP_Left, VK_LEFT},
    {XK_Up, VK_UP},              {XK_KP_Up, VK_UP},          {XK_Right, VK_RIGHT},
    {XK_KP_Right, VK_RIGHT},     {XK_Down, VK_DOWN},         {XK_KP_Down, VK_DOWN},
    {XK_Insert, VK_INSERT},      {XK_KP_Insert, VK_INSERT},  {XK_Delete, VK_DELETE},
    {XK_KP_Delete, VK_DELETE},   {XK_Shift_L, VK_SHIFT},     {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},  {XK_Control_R, VK_CONTROL}, {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},         {XK_Meta_L, VK_MENU},       {XK_Meta_R, VK_MENU},
    {XK_Pause, kPause},          {XK_Caps_Lock, kCapsLock},
    {XK_Print, kPrintScreen},    {XK_Num_Lock, kNumLock},    {XK_Scroll_Lock, kScrollLock},
    {XK_Cancel, VK_CANCEL},
};

}  // namespace

INT virtualKeyFor(KeySym symbol) {
    // Lower and upper case give the same letter key: XK_q and XK_Q both give 'A' + 16, which is
    // 'Q'.
    if (symbol >= XK_a && symbol <= XK_z) return static_cast<INT>('A' + (symbol - XK_a));
    if (symbol >= XK_A && symbol <= XK_Z) return static_cast<INT>('A' + (symbol - XK_A));
    if (symbol >= XK_0 && symbol <= XK_9) return static_cast<INT>('0' + (symbol - XK_0));
    // Only F1 to F24 are counted: XK_F1 + 23 gives VK_F1 + 23, while XK_F25 falls through to the
    // table and gives 0.
    if (symbol >= XK_F1 && symbol < XK_F1 + kLastFunctionKey)
        return static_cast<INT>(VK_F1 + (symbol - XK_F1));
    // A linear search where the first match wins; 0 means the symbol has no virtual key.
    for (const Named& named : kNamedKeys)
        if (named.symbol == symbol) return named.key;
    return 0;
}

INT virtualKeyForButton(unsigned button) {
    switch (button) {
        case Button1: return VK_LBUTTON;
        case Button2: return VK_MBUTTON;
        case Button3: return VK_RBUTTON;
        default: return 0;
    }
}

Keymap::Keymap(::Display* display) : display_(display) { reload(); }

void Keymap::reload() {
    int first = 0, last = 0;
    XDisplayKeycodes(display_, &first, &last);
    // Cleared first, so a key code that no longer gives a named symbol reads as 0.
    byCode_.fill(0);
    present_.clear();
    // Clamped to 0..255, so byCode_ is never indexed out of range whatever range the server
    // reports.
    for (int code = std::max(first, 0); code <= std::min(last, 255); ++code) {
        // The key's own symbol, without Shift: the one its virtual key is named for.
        KeySym symbol = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(code), 0, 0);
        INT key = virtualKeyFor(symbol);
        byCode_[static_cast<size_t>(code)] = key;
        // present_ holds each key once, in the order of the first code that gives it; Shift_L and
        // Shift_R add VK_SHIFT once.
        if (key && std::find(present_.begin(), present_.end(), key) == present_.end())
            present_.push_back(key);
    }
}

}  // namespace x11
