// Titles in any script on a real display: the window manager reads the whole
// title in UTF-8 (_NET_WM_NAME, and _NET_WM_ICON_NAME for its icon), and one
// that knows nothing newer the Latin-1 WM_NAME, with '?' for what it lacks.
// gtest first: Xlib's macros (None) would break its headers.
#include "x11/on_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

namespace {

using testing_support::OnDisplay;

class WindowTitlesOnDisplay : public OnDisplay {};

std::string property(::Display* display, Window window, const char* name, Atom& type) {
    Atom atom = XInternAtom(display, name, False);
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    type = None;
    if (XGetWindowProperty(display, window, atom, 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) != Success || !data)
        return {};
    std::string text(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return text;
}

}  // namespace

TEST_F(WindowTitlesOnDisplay, TheIconsTitleIsWholeInUtf8AndLatin1ForTheOld) {
    const std::string caption = "Men\xC3\xBC \xD0\x96\xD1\x83\xD0\xBA \xE6\x97\xA5";
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\ncaption=" + caption + "\n");
    auto icon = display().waitForWindow("Men\xFC ??? ?");
    ASSERT_TRUE(icon) << errorsOf(1);

    ::Display* x = XOpenDisplay(display().name().c_str());
    ASSERT_NE(x, nullptr);
    Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    Atom type = None;
    EXPECT_EQ(property(x, icon->id, "_NET_WM_NAME", type), caption);
    EXPECT_EQ(type, utf8);
    EXPECT_EQ(property(x, icon->id, "_NET_WM_ICON_NAME", type), caption);
    EXPECT_EQ(type, utf8);
    EXPECT_EQ(property(x, icon->id, "WM_NAME", type), "Men\xFC ??? ?");
    EXPECT_EQ(type, XA_STRING);
    EXPECT_EQ(property(x, icon->id, "WM_ICON_NAME", type), "Men\xFC ??? ?");
    XCloseDisplay(x);
}
