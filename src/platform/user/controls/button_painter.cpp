#include "platform/user/controls/button_painter.h"

#include "platform/gdi/text/font.h"
#include "platform/user/controls/focus_rect.h"

namespace user::controls {

namespace {

constexpr int kTextGap = 4;          // between a box and its text
constexpr int kGroupTextLeft = 8;    // where a group box's title starts
constexpr int kGroupTextMargin = 2;  // the gap in the frame either side of the title

int lineHeight() { return gdi::Font::system().metrics().height; }

gdi::Colour textColour(const ButtonLook& look) {
    return look.enabled ? gdi::kBlack : gdi::kDarkGrey;
}

// The text with its mnemonic underlined, and the dotted focus rectangle round it
// (grown by `margin` either side) while the button has the focus.
void label(gdi::Painter& painter, int x, int y, const ButtonLook& look, int margin) {
    int width = painter.text(x, y, look.text, textColour(look), true);
    if (look.focused && !look.text.empty())
        drawFocusRect(painter, {x - margin, y, x + width + margin, y + lineHeight()});
}

void paintPushButton(gdi::Painter& painter, int width, int height, const ButtonLook& look) {
    // The border leaves out its corner pixels, which makes the corners look round.
    painter.fillRect({1, 0, width - 1, 1}, gdi::kBlack);
    painter.fillRect({1, height - 1, width - 1, height}, gdi::kBlack);
    painter.fillRect({0, 1, 1, height - 1}, gdi::kBlack);
    painter.fillRect({width - 1, 1, width, height - 1}, gdi::kBlack);
    int border = 1;
    if (look.isDefault) {
        painter.frameRect({1, 1, width - 1, height - 1}, gdi::kBlack);
        border = 2;
    }
    gdi::Rect face{border, border, width - border, height - border};
    painter.fillRect(face, gdi::kLightGrey);
    int shift = 0;
    if (look.pushed) {
        // Pushed in, the face lies in the shadow of the border above and left of it.
        painter.fillRect({face.left, face.top, face.right, face.top + 1}, gdi::kDarkGrey);
        painter.fillRect({face.left, face.top, face.left + 1, face.bottom}, gdi::kDarkGrey);
        shift = 1;
    } else {
        painter.bevel(face, gdi::Bevel::Raised);
        painter.bevel({face.left + 1, face.top + 1, face.right - 1, face.bottom - 1},
                      gdi::Bevel::Raised);
    }
    int x = (width - gdi::textWidth(look.text, true)) / 2 + shift;
    int y = (height - lineHeight()) / 2 + shift;
    label(painter, x, y, look, 2);
}

void paintCheckMark(gdi::Painter& painter, const gdi::Rect& box, const ButtonLook& look) {
    gdi::Rect inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    bool greyed = look.check > BST_CHECKED;
    painter.fillRect(inside, greyed ? gdi::kLightGrey : gdi::kWhite);
    if (look.check == BST_UNCHECKED) return;
    gdi::Colour ink = greyed ? gdi::kDarkGrey : gdi::kBlack;
    painter.line(inside.left, inside.top, inside.right, inside.bottom, ink);
    painter.line(inside.right - 1, inside.top, inside.left - 1, inside.bottom, ink);
}

// A ring of pixels whose centres lie within `outer` of the box's centre but not
// within `inner`, for the circle of a radio button and its dot.
void disc(gdi::Painter& painter, const gdi::Rect& box, double outer, double inner,
          gdi::Colour colour) {
    double centreX = box.left + box.width() / 2.0, centreY = box.top + box.height() / 2.0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            double dx = x + 0.5 - centreX, dy = y + 0.5 - centreY;
            double distance = dx * dx + dy * dy;
            if (distance < outer * outer && distance >= inner * inner) painter.pixel(x, y, colour);
        }
}

void paintRadioMark(gdi::Painter& painter, const gdi::Rect& box, const ButtonLook& look) {
    double radius = box.width() / 2.0;
    disc(painter, box, radius - 1, 0, gdi::kWhite);
    // Held down, the ring is drawn thicker.
    disc(painter, box, radius, look.pushed ? radius - 2 : radius - 1, gdi::kBlack);
    if (look.check != BST_UNCHECKED) disc(painter, box, 3, 0, gdi::kBlack);
}

void paintBoxAndText(gdi::Painter& painter, int width, int height, const ButtonLook& look) {
    painter.fillRect({0, 0, width, height}, gdi::kWhite);
    int boxLeft = look.textOnLeft ? width - kCheckBoxSize : 0;
    int boxTop = (height - kCheckBoxSize) / 2;
    gdi::Rect box{boxLeft, boxTop, boxLeft + kCheckBoxSize, boxTop + kCheckBoxSize};
    if (look.kind == ButtonKind::RadioButton) {
        paintRadioMark(painter, box, look);
    } else {
        paintCheckMark(painter, box, look);
        painter.frameRect(box, gdi::kBlack);
        if (look.pushed)
            painter.frameRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
                              gdi::kBlack);
    }
    label(painter, textArea(look, width, height).left, (height - lineHeight()) / 2, look, 1);
}

void paintGroupBox(gdi::Painter& painter, int width, int height, const ButtonLook& look) {
    painter.frameRect({0, lineHeight() / 2, width, height}, gdi::kBlack);
    if (look.text.empty()) return;
    int textWidth = gdi::textWidth(look.text, true);
    painter.fillRect({kGroupTextLeft - kGroupTextMargin, 0,
                      kGroupTextLeft + textWidth + kGroupTextMargin, lineHeight()},
                     gdi::kWhite);
    painter.text(kGroupTextLeft, 0, look.text, textColour(look), true);
}

}  // namespace

gdi::Rect textArea(const ButtonLook& look, int width, int height) {
    switch (look.kind) {
        case ButtonKind::Push: {
            int edge = (look.isDefault ? 2 : 1) + 2;  // the border, then two bevels
            return {edge, edge, width - edge, height - edge};
        }
        case ButtonKind::CheckBox:
        case ButtonKind::RadioButton:
            if (look.textOnLeft) return {0, 0, width - kCheckBoxSize - kTextGap, height};
            return {kCheckBoxSize + kTextGap, 0, width, height};
        case ButtonKind::GroupBox:
            return {kGroupTextLeft, 0, width - kGroupTextLeft, lineHeight()};
    }
    return {0, 0, width, height};
}

void paintButton(gdi::Painter& painter, int width, int height, const ButtonLook& look) {
    if (width <= 0 || height <= 0) return;
    switch (look.kind) {
        case ButtonKind::Push:
            paintPushButton(painter, width, height, look);
            break;
        case ButtonKind::CheckBox:
        case ButtonKind::RadioButton:
            paintBoxAndText(painter, width, height, look);
            break;
        case ButtonKind::GroupBox:
            paintGroupBox(painter, width, height, look);
            break;
    }
}

}  // namespace user::controls
