// Tivor's dialogs under a window manager: the frame asks for what the
// dialog's style has (no minimize, no maximize), and whatever the window
// manager does to a dialog, the icon stays on the desktop.
#include <algorithm>
#include <string>
#include <vector>

// Xlib's macros (None, Bool) come after GoogleTest, whose names they would take.
#include "x11/on_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using testing_support::OnDisplay;
using testing_support::SeenWindow;

class DialogFrame : public OnDisplay {
protected:
    void SetUp() override {
        OnDisplay::SetUp();
        connection_ = XOpenDisplay(display().name().c_str());
        ASSERT_NE(connection_, nullptr);
    }
    void TearDown() override {
        tivor_.reset();
        if (connection_) XCloseDisplay(connection_);
        OnDisplay::TearDown();
    }

    // Tivor started with its icon held, then About Tivor opened from the
    // icon's system menu (Options, then About); the dialog, or nothing.
    std::optional<SeenWindow> startTivorAndOpenAbout() {
        tivor_ = startTivor("[icon]\nstayput=1\nx=100\ny=100\n");
        icon_ = display().waitForWindow(kIcon);
        if (!icon_ || !openIconSystemMenu(*icon_)) return std::nullopt;
        display().xdotool({"key", "o"});
        pause(200);
        display().xdotool({"key", "a"});
        return display().waitForWindow("About Tivor");
    }

    // A property of 32-bit items, as the server holds it.
    std::vector<long> cardinals(unsigned long window, const char* name) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> items;
        Atom property = XInternAtom(connection_, name, False);
        if (XGetWindowProperty(connection_, window, property, 0, 64, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) != Success || !data)
            return items;
        if (format == 32) items.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
        XFree(data);
        return items;
    }

    std::vector<std::string> atomNames(unsigned long window, const char* name) {
        std::vector<std::string> names;
        for (long atom : cardinals(window, name)) {
            char* text = XGetAtomName(connection_, static_cast<Atom>(atom));
            names.emplace_back(text ? text : "");
            XFree(text);
        }
        return names;
    }

    bool viewable(unsigned long window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(connection_, window, &attributes) && attributes.map_state == IsViewable;
    }

    static bool has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    ::Display* connection_ = nullptr;
    std::unique_ptr<testing_support::Process> tivor_;
    std::optional<SeenWindow> icon_;
};

}  // namespace

// What a window manager reads: a dialog, framed to move and close only.
// Openbox honours the size and offers no maximize or resize; it offers
// minimize to every dialog whatever the hints say, which the next test meets.
TEST_F(DialogFrame, AboutAsksForAFrameThatOnlyMovesAndCloses) {
    auto about = startTivorAndOpenAbout();
    ASSERT_TRUE(about) << errorsOf(1);

    EXPECT_EQ(atomNames(about->id, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
    std::vector<long> motif = cardinals(about->id, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    constexpr long kFunctions = 1, kDecorations = 2;
    constexpr long kFunctionMove = 4, kFunctionClose = 32;
    constexpr long kDecorationMinimize = 32, kDecorationMaximize = 64, kDecorationResize = 4;
    EXPECT_EQ(motif[0], kFunctions | kDecorations);
    EXPECT_EQ(motif[1], kFunctionMove | kFunctionClose);
    EXPECT_EQ(motif[2] & (kDecorationMinimize | kDecorationMaximize | kDecorationResize), 0);

    std::vector<std::string> actions;
    ASSERT_TRUE(eventually([&] { return !(actions = atomNames(about->id, "_NET_WM_ALLOWED_ACTIONS")).empty(); }));
    EXPECT_TRUE(has(actions, "_NET_WM_ACTION_MOVE"));
    EXPECT_TRUE(has(actions, "_NET_WM_ACTION_CLOSE"));
    EXPECT_FALSE(has(actions, "_NET_WM_ACTION_RESIZE"));
    EXPECT_FALSE(has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"));
}

TEST_F(DialogFrame, TheIconStaysWhenTheWindowManagerIconifiesADialog) {
    auto about = startTivorAndOpenAbout();
    ASSERT_TRUE(about) << errorsOf(1);
    XSelectInput(connection_, about->id, StructureNotifyMask);
    XSync(connection_, False);
    // As a task bar's or a key binding's minimize asks it (ICCCM WM_CHANGE_STATE).
    display().xdotool({"windowminimize", std::to_string(about->id)});
    bool unmapped = eventually([&] {
        XEvent event;
        while (XCheckWindowEvent(connection_, about->id, StructureNotifyMask, &event))
            if (event.type == UnmapNotify) return true;
        return false;
    });
    ASSERT_TRUE(unmapped) << "the window manager did not iconify the dialog";
    // The dialog has no minimize box: it comes back, and the icon never goes.
    EXPECT_TRUE(eventually([&] { return viewable(about->id) && viewable(icon_->id); }))
        << "dialog " << viewable(about->id) << ", icon " << viewable(icon_->id);
    display().xdotool({"key", "Return"});
    EXPECT_TRUE(display().waitUntilGone("About Tivor"));
    EXPECT_TRUE(viewable(icon_->id));
}
