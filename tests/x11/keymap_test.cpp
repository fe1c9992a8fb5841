// A person's keys as the virtual keys Windows programs know: letters and digits
// whatever the case, every function key, the movement keys on either block, both
// Shift, Control and Alt keys as one each; punctuation has no key of its own and
// reaches programs as the characters it types.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/host/x11/input/keymap.h"

namespace {

struct Case {
    KeySym symbol;
    INT virtualKey;
};

const Case kCases[] = {
    {XK_a, 'A'},           {XK_A, 'A'},          {XK_z, 'Z'},
    {XK_0, '0'},           {XK_9, '9'},          {XK_F1, VK_F1},
    {XK_F5, VK_F5},        {XK_F12, VK_F12},     {XK_F24, VK_F1 + 23},
    {XK_Left, VK_LEFT},    {XK_KP_Left, VK_LEFT}, {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},  {XK_Down, VK_DOWN},   {XK_KP_Down, VK_DOWN},
    {XK_Home, VK_HOME},    {XK_End, VK_END},     {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},    {XK_Insert, VK_INSERT}, {XK_Delete, VK_DELETE},
    {XK_KP_Delete, VK_DELETE}, {XK_Return, VK_RETURN}, {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE}, {XK_Tab, VK_TAB},    {XK_ISO_Left_Tab, VK_TAB},
    {XK_BackSpace, VK_BACK}, {XK_space, VK_SPACE}, {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT}, {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},   {XK_Alt_R, VK_MENU},
    {XK_comma, 0},         {XK_semicolon, 0},    {XK_eacute, 0},
    {XK_F25, 0},
};

TEST(X11Keymap, KeySymbolsAreTheVirtualKeysProgramsKnow) {
    for (const Case& c : kCases)
        EXPECT_EQ(x11::virtualKeyFor(c.symbol), c.virtualKey) << XKeysymToString(c.symbol);
}

TEST(X11Keymap, MouseButtonsAreLeftMiddleAndRight) {
    EXPECT_EQ(x11::virtualKeyForButton(1), VK_LBUTTON);
    EXPECT_EQ(x11::virtualKeyForButton(2), VK_MBUTTON);
    EXPECT_EQ(x11::virtualKeyForButton(3), VK_RBUTTON);
    EXPECT_EQ(x11::virtualKeyForButton(4), 0);  // the wheel
    EXPECT_EQ(x11::virtualKeyForButton(5), 0);
}

}  // namespace
