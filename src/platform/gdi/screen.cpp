#include "platform/gdi/screen.h"

#include "platform/user/windows/windows.h"

namespace gdi {

namespace {

void lay(Surface& screen, const Picture& picture) {
    if (picture.opaque.empty()) {
        screen.blit(picture.pixels, picture.rect.left, picture.rect.top);
        return;
    }
    for (int y = 0; y < picture.pixels.height(); ++y)
        for (int x = 0; x < picture.pixels.width(); ++x)
            if (picture.isOpaque(x, y))
                screen.set(picture.rect.left + x, picture.rect.top + y, picture.pixels.at(x, y));
}

}  // namespace

Surface composeScreen(int width, int height) {
    Surface screen(width, height, kDesktopColour);
    const auto& order = user::stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (auto picture = windowPicture(*it)) lay(screen, *picture);
    for (const Picture& menu : menuPictures()) lay(screen, menu);
    return screen;
}

}  // namespace gdi
