#include "platform/user/controls/focus_rect.h"

namespace user::controls {

void drawFocusRect(gdi::Painter& painter, const gdi::Rect& rect) {
    if (rect.empty()) return;
    // The dots keep their places on the grid, so the corners line up all round.
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0) painter.pixel(x, y, gdi::kBlack);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        dot(x, rect.top);
        dot(x, rect.bottom - 1);
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        dot(rect.left, y);
        dot(rect.right - 1, y);
    }
}

}  // namespace user::controls
