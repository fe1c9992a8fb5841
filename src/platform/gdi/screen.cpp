#include "platform/gdi/screen.h"

#include "platform/user/windows/windows.h"

namespace gdi {

namespace {

void lay(Surface& screen, const Picture& picture) {
    if (picture.opaque.empty()) {
        screen.blit(picture.pixels, picture.rect.left, picture.rect.top);
        return;
    }
    // Device pixel by device pixel, so that what shows through an icon's
    // title at scale 2 is cut as finely as its letters.
    int left = picture.rect.left * screen.scale();
    int top = picture.rect.top * screen.scale();
    for (int y = 0; y < picture.pixels.deviceHeight(); ++y)
        for (int x = 0; x < picture.pixels.deviceWidth(); ++x)
            if (picture.isOpaque(x, y))
                screen.setDevice(left + x, top + y, picture.pixels.atDevice(x, y));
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
