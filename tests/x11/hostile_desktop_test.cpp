// Tivor on a desktop that does not go its way: the window manager replaced,
// killed or never there, five hundred other windows, another program flooding
// property changes or holding the keyboard, and programs of Tivor's that end
// the moment they start.  Through each, Tivor keeps running, and the next
// right click on its icon opens its menu, whose line still starts its program.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/user/menus/menu_layout.h"
#include "x11/on_display.h"

// After GoogleTest, whose names Xlib's macros would clash with.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using testing_support::OnDisplay;
using testing_support::Process;
using testing_support::SeenWindow;

constexpr int kCrowd = 500;
constexpr auto kFlood = std::chrono::seconds(10);

// The icon held at 100, 100; a right click and Ctrl+F5 call up the menu, whose
// first line leaves a file and whose second starts a program that ends at once.
std::string settings(const std::string& workDirectory) {
    return "[icon]\nstayput=1\nx=100\ny=100\n"
           "[menu]\nTimerCycle=100\nrightButton=1\nhotKey=116\nctrl=1\n"
           "[Process]\nMaxIndex=2\nNextID=3\n"
           "[Titles]\nTitle1=1,&Mark\nTitle2=2,&True\n"
           "[Actions]\nExecute1=touch marked\nExecute2=/bin/true\n"
           "[WorkDir]\nWorkDir1=" + workDirectory + "\nWorkDir2=" + workDirectory + "\n";
}

// Another program on the display: a connection of its own.
class OtherClient {
public:
    explicit OtherClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
    ~OtherClient() {
        if (display_) XCloseDisplay(display_);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    ::Display* display() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }

    // How many windows the window manager manages.
    unsigned long managedWindows() const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, root(), XInternAtom(display_, "_NET_CLIENT_LIST", False), 0,
                           4096, False, XA_WINDOW, &type, &format, &count, &after, &data);
        if (data) XFree(data);
        return count;
    }

private:
    ::Display* display_;
};

// Another program changing properties as fast as the server takes them: the
// root's active window and a property of its own there and, when asked, the
// name and a property of its own on Tivor's icon.  It goes on for ten seconds,
// and for as long as the test has not finished it.
class PropertyFlood {
public:
    PropertyFlood(const std::string& display, unsigned long icon, bool onTheIcon)
        : began_(std::chrono::steady_clock::now()),
          thread_([this, display, icon, onTheIcon] { flood(display, icon, onTheIcon); }) {}
    ~PropertyFlood() { finish(); }
    PropertyFlood(const PropertyFlood&) = delete;
    PropertyFlood& operator=(const PropertyFlood&) = delete;

    // Whether it has begun changing things.
    bool floods() const { return flooding_; }
    // Lets the flood end once its ten seconds are over.
    void finish() {
        finishing_ = true;
        if (thread_.joinable()) thread_.join();
    }

private:
    void flood(const std::string& name, Window icon, bool onTheIcon) {
        OtherClient other(name);
        ::Display* display = other.display();
        if (!display) return;
        Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        Atom noise = XInternAtom(display, "HOSTILE_NOISE", False);
        flooding_ = true;
        for (long round = 0; !finishing_ || std::chrono::steady_clock::now() - began_ < kFlood; ++round) {
            unsigned long activeWindow = round % 2 ? icon : None;
            XChangeProperty(display, other.root(), active, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&activeWindow), 1);
            XChangeProperty(display, other.root(), noise, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&round), 1);
            if (onTheIcon) {
                // The name it had: the test still finds the icon by it.
                XStoreName(display, icon, "Tivor Desktop Menu");
                XChangeProperty(display, icon, noise, XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(&round), 1);
            }
            XFlush(display);
        }
        XSync(display, False);
    }

    std::chrono::steady_clock::time_point began_;
    std::atomic<bool> finishing_ = false;
    std::atomic<bool> flooding_ = false;
    std::thread thread_;
};

class HostileDesktop;

struct Case {
    const char* name;
    bool windowManagerAtStart;
    // What the desktop does once Tivor's icon is up.
    void (HostileDesktop::*meanwhile)();
};

class HostileDesktop : public OnDisplay, public testing::WithParamInterface<Case> {
public:
    HostileDesktop() : OnDisplay(GetParam().windowManagerAtStart) {}

    void replaceTheWindowManager() { ASSERT_TRUE(display().replaceWindowManager()); }

    void killTheWindowManagerAndStartAnother() {
        display().killWindowManager();
        ASSERT_TRUE(display().startWindowManager());
    }

    void killTheWindowManager() { display().killWindowManager(); }

    void nothing() {}

    // Small windows on the right of the screen, away from the icon, all managed.
    void openFiveHundredWindows() {
        crowd_ = std::make_unique<OtherClient>(display().name());
        ::Display* other = crowd_->display();
        ASSERT_TRUE(other);
        for (int i = 0; i < kCrowd; ++i) {
            int x = 300 + (i % 16) * 20, y = 200 + (i / 16) % 12 * 20;
            Window window = XCreateSimpleWindow(other, crowd_->root(), x, y, 24, 24, 0, 0, 0xC0C0C0);
            XStoreName(other, window, ("Crowd " + std::to_string(i)).c_str());
            XSizeHints hints{};
            hints.flags = USPosition;
            hints.x = x;
            hints.y = y;
            XSetWMNormalHints(other, window, &hints);
            XMapWindow(other, window);
        }
        XSync(other, False);
        // The crowd and Tivor's icon.
        ASSERT_TRUE(eventually([&] { return crowd_->managedWindows() > kCrowd; }, 120000))
            << "the window manager manages " << crowd_->managedWindows() << " windows";
    }

    // Where a window manager runs, the flood stays off the icon: the manager
    // watches its clients' properties, falls behind, and holds back the clicks
    // it has grabbed on them, so that the test would measure the manager.
    void floodTheRoot() { flood(false); }
    void floodTheRootAndTheIcon() { flood(true); }

    void holdTheKeyboard() {
        OtherClient holder(display().name());
        ASSERT_TRUE(holder.display());
        ASSERT_EQ(XGrabKeyboard(holder.display(), holder.root(), False, GrabModeAsync, GrabModeAsync,
                                CurrentTime),
                  GrabSuccess);
        XSync(holder.display(), False);
        // Keys go to the holder: the menu is worked with the mouse alone.
        menuOpensAndItsFirstLineRuns("while another program holds the keyboard");
        XUngrabKeyboard(holder.display(), CurrentTime);
        XSync(holder.display(), False);
        hotKeyOpensTheMenu();
    }

    void startProgramsThatEndAtOnce() {
        constexpr int kStarts = 3;
        for (int started = 0; started < kStarts; ++started) {
            auto icon = display().waitForWindow(kIcon);
            ASSERT_TRUE(icon);
            ASSERT_TRUE(openDesktopMenu(*icon));
            display().xdotool({"key", "t"});
            ASSERT_TRUE(display().waitUntilGone(kMenu));
        }
        auto starts = [&] {
            return testing_support::select(journalSoFar("journal.jsonl"),
                                           {{"ev", std::string("shell")}, {"file", std::string("/bin/true")}});
        };
        ASSERT_TRUE(eventually([&] { return starts().size() == kStarts; }));
        for (const auto& start : starts()) EXPECT_GT(start.number("result"), 32);
        EXPECT_TRUE(eventually([&] { return tivor_->children() == 0; }, 5000))
            << "a program that ended is left a zombie";
    }

protected:
    void flood(bool onTheIcon) {
        auto icon = display().waitForWindow(kIcon);
        ASSERT_TRUE(icon);
        PropertyFlood flood(display().name(), icon->id, onTheIcon);
        ASSERT_TRUE(eventually([&] { return flood.floods(); }));
        menuOpensAndItsFirstLineRuns("during the flood");
        flood.finish();
    }

    // A right click on the icon opens the menu, and a click on its first line
    // runs that line's program.
    void menuOpensAndItsFirstLineRuns(const std::string& when) {
        std::filesystem::remove(work.file("marked"));
        auto icon = display().waitForWindow(kIcon);
        ASSERT_TRUE(icon) << when << ": no icon";
        ASSERT_TRUE(openDesktopMenu(*icon)) << when << ": no menu appeared";
        auto menu = display().waitForWindow(kMenu);
        ASSERT_TRUE(menu) << when;
        int y = menu->rect.top + user::menus::kMenuFrame + user::menus::itemHeight() / 2;
        display().xdotool({"mousemove", std::to_string(menu->rect.left + menu->rect.width() / 2),
                           std::to_string(y), "click", "1"});
        EXPECT_TRUE(appears(work.file("marked"))) << when << ": the menu's line did not run";
        EXPECT_TRUE(display().waitUntilGone(kMenu)) << when;
        EXPECT_FALSE(tivor_->waitForExit(0)) << when << ": Tivor ended: " << errorsOf(1);
    }

    // Typed into another program's window, as a person does: Ctrl held for a
    // few polls, then F5 tapped; the menu takes the keys that follow.
    void hotKeyOpensTheMenu() {
        std::filesystem::remove(work.file("marked"));
        ASSERT_TRUE(pressHotKeyOverAnotherProgram())
            << "the hot key opened no menu once the keyboard was let go";
        ASSERT_TRUE(display().waitUntilKeyboardHeld());
        display().xdotool({"key", "m"});
        EXPECT_TRUE(appears(work.file("marked"))) << "the menu took no keys once the keyboard was let go";
        EXPECT_TRUE(display().waitUntilGone(kMenu));
        display().closeOtherWindow("Another program");
    }

    std::unique_ptr<Process> tivor_;
    std::unique_ptr<OtherClient> crowd_;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"WindowManagerReplaced", true, &HostileDesktop::replaceTheWindowManager},
    {"WindowManagerKilledAndAnotherStarted", true, &HostileDesktop::killTheWindowManagerAndStartAnother},
    {"WindowManagerKilledAndNoneAfter", true, &HostileDesktop::killTheWindowManager},
    {"NoWindowManagerEver", false, &HostileDesktop::nothing},
    {"FiveHundredOtherWindows", true, &HostileDesktop::openFiveHundredWindows},
    {"RootPropertiesFloodedForTenSeconds", true, &HostileDesktop::floodTheRoot},
    {"RootAndIconPropertiesFloodedWithNoWindowManager", false, &HostileDesktop::floodTheRootAndTheIcon},
    {"KeyboardHeldByAnotherProgram", true, &HostileDesktop::holdTheKeyboard},
    {"ProgramsThatEndAtOnce", true, &HostileDesktop::startProgramsThatEndAtOnce},
};

TEST_P(HostileDesktop, TivorKeepsWorkingAndItsMenuOpensOnTheNextClick) {
    tivor_ = startTivor(settings(work.path()), {"--journal", work.file("journal.jsonl")});
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);

    (this->*GetParam().meanwhile)();
    if (HasFatalFailure()) return;

    menuOpensAndItsFirstLineRuns("afterwards");
}

INSTANTIATE_TEST_SUITE_P(Ways, HostileDesktop, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
