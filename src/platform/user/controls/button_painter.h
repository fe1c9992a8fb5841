// How a button looks, in the Windows 3.1 style: grey push buttons with a black
// border, white check boxes and radio buttons left of their text, group boxes
// as a black frame with their title on the top edge.
#pragma once

#include <string_view>

#include "platform/gdi/painter.h"
#include "platform/win16.h"

namespace user::controls {

enum class ButtonKind { Push, CheckBox, RadioButton, GroupBox };

struct ButtonLook {
    ButtonKind kind = ButtonKind::Push;
    bool isDefault = false;   // a default push button has the thicker border
    bool textOnLeft = false;  // a check box or radio button with its box at the right
    std::string_view text;
    UINT check = BST_UNCHECKED;  // 2 shows a check box greyed
    bool pushed = false;
    bool focused = false;
    bool enabled = true;
};

// The side of the square a check box or radio button is drawn in.
inline constexpr int kCheckBoxSize = 12;

// Where the button's text goes in a button `width` by `height`: inside a push
// button's border and bevels, beside a check box's or radio button's box, on a
// group box's top edge.  Text wider than this runs into the box or is cut.
gdi::Rect textArea(const ButtonLook& look, int width, int height);

// Paints the whole button, `width` by `height`, with its corner at 0, 0.  Only
// a group box leaves what lies inside it alone, and a push button its corners.
void paintButton(gdi::Painter& painter, int width, int height, const ButtonLook& look);

}  // namespace user::controls
