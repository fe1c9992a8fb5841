// Other programs on a real display, as Tivor sees them: the button held over
// another program's window is that program's, not the desktop's; a program
// started to come up minimized comes up iconified; an iconified program comes
// back with "@RestoreAllWindows" and closes with "@ClearAllWindows"; and leaving
// Windows asks the other programs to close before Tivor ends.
#include <memory>
#include <string>
#include <vector>

#include "x11/on_display.h"

// After GoogleTest, whose names Xlib's macros would clash with.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using testing_support::OnDisplay;
using testing_support::Process;

constexpr char kOther[] = "Another program";

// Whether the window with this name is iconified, as the window manager says;
// nothing while there is no such window or the window manager has not said.
std::optional<bool> iconified(const std::string& display, const std::string& windowName) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return std::nullopt;
    std::optional<bool> iconic;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Atom wmState = XInternAtom(connection, "WM_STATE", False);
    // Clients sit one level down, in the window manager's frames.
    std::vector<Window> candidates;
    if (XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            candidates.push_back(children[i]);
            Window r = 0, p = 0, *inner = nullptr;
            unsigned n = 0;
            if (XQueryTree(connection, children[i], &r, &p, &inner, &n)) {
                candidates.insert(candidates.end(), inner, inner + n);
                if (inner) XFree(inner);
            }
        }
        if (children) XFree(children);
    }
    for (Window window : candidates) {
        char* name = nullptr;
        bool named = XFetchName(connection, window, &name) && name && windowName == name;
        if (name) XFree(name);
        if (!named) continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(connection, window, wmState, 0, 2, False, wmState, &type, &format,
                               &items, &after, &data) == Success &&
            data && format == 32 && items > 0)
            iconic = reinterpret_cast<long*>(data)[0] == IconicState;
        if (data) XFree(data);
    }
    XCloseDisplay(connection);
    return iconic;
}

class OtherProgramsOnDisplay : public OnDisplay {
protected:
    // Whether Tivor, started with a journal, knows the other program's window of this name.
    bool tivorKnows(const std::string& windowName) {
        return testing_support::indexOf(journalSoFar("journal.jsonl"),
                                        {{"ev", std::string("window")}, {"op", std::string("text")},
                                         {"text", windowName}}) >= 0;
    }

    // An xclock of this title, iconified, and Tivor started with a desktop menu
    // whose line "&Arrange" runs `function`; true once Tivor knows the clock.
    bool iconifiedClockAndTivor(const std::string& title, const std::string& function,
                                std::unique_ptr<Process>& clock, std::unique_ptr<Process>& tivor) {
        clock = std::make_unique<Process>(std::vector<std::string>{"xclock", "-title", title},
                                          std::vector<std::string>{"DISPLAY=" + display().name()});
        if (!display().waitForWindow(title)) return false;
        display().xdotool({"search", "--name", "^" + title + "$", "windowminimize"});
        if (!eventually([&] { return iconified(display().name(), title) == true; })) return false;
        tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n[menu]\nrightButton=1\n"
                           "[Process]\nMaxIndex=1\nNextID=2\n[Titles]\nTitle1=1,&Arrange\n"
                           "[Actions]\nExecute1=" + function + "\n",
                           {"--journal", work.file("journal.jsonl")});
        return eventually([&] { return tivorKnows(title); });
    }

    // The line "&Arrange" chosen from the desktop menu.
    bool chooseArrange() {
        auto icon = display().waitForWindow(kIcon);
        if (!icon || !openDesktopMenu(*icon)) return false;
        display().xdotool({"key", "a"});
        return true;
    }

    // Whether Tivor, started with a journal, has its window for the other
    // program's window of this name where that window stands.
    bool tivorHasPlaced(const std::string& windowName) {
        using testing_support::indexOf;
        auto journal = journalSoFar("journal.jsonl");
        int named = indexOf(journal, {{"ev", std::string("window")}, {"op", std::string("text")},
                                      {"text", windowName}});
        if (named < 0) return false;
        int64_t handle = journal[named].number("hwnd");
        return indexOf(journal, {{"ev", std::string("window")}, {"op", std::string("pos")}, {"hwnd", handle}},
                       named) >= 0;
    }
};

struct HeldButtonCase {
    const char* name;
    int x, y;          // where the left button is held
    bool menuCalledUp;  // over the bare desktop it is; over another program's window it is not
};

const HeldButtonCase kHeldButtonCases[] = {
    {"OverAnotherProgramsWindowItIsThatPrograms", 400, 250, false},
    {"OverTheBareDesktopItCallsUpTheMenu", 100, 400, true},
};

class HeldButton : public OtherProgramsOnDisplay, public testing::WithParamInterface<HeldButtonCase> {};

TEST_P(HeldButton, CallsUpTheMenuOnlyOverTheBareDesktop) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=20\ny=20\n[menu]\nTimerCycle=100\nleftButton=1\n",
                            {"--journal", work.file("journal.jsonl")});
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    display().openOtherWindow(kOther, {300, 150, 600, 350});
    ASSERT_TRUE(display().waitForWindow(kOther));
    ASSERT_TRUE(eventually([&] { return tivorHasPlaced(kOther); }));

    display().xdotool({"mousemove", std::to_string(GetParam().x), std::to_string(GetParam().y),
                       "mousedown", "1"});
    bool called = display().waitForWindow(kMenu, GetParam().menuCalledUp ? 15000 : 2000).has_value();
    display().xdotool({"mouseup", "1"});
    EXPECT_EQ(called, GetParam().menuCalledUp);
    EXPECT_FALSE(tivor->waitForExit(0)) << "Tivor ended: " << errorsOf(1);
}

INSTANTIATE_TEST_SUITE_P(Places, HeldButton, testing::ValuesIn(kHeldButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtherProgramsOnDisplay, AProgramSetToStartMinimizedComesUpIconified) {
    // The line starts xclock with Show 2: minimized.
    auto tivor = startTivor(
        "[icon]\nstayput=1\nx=100\ny=100\n[menu]\nrightButton=1\n"
        "[Process]\nMaxIndex=1\nNextID=2\n[Titles]\nTitle1=1,&Message\n"
        "[Actions]\nExecute1=xclock -title Minimized\n[Show]\nShow1=2\n");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    ASSERT_TRUE(openDesktopMenu(*icon));
    display().xdotool({"key", "m"});

    ASSERT_TRUE(eventually([&] { return iconified(display().name(), "Minimized").has_value(); }))
        << "the program did not start: " << errorsOf(1);
    EXPECT_TRUE(eventually([&] { return iconified(display().name(), "Minimized") == true; }))
        << errorsOf(1);
}

TEST_F(OtherProgramsOnDisplay, AnIconifiedProgramComesBackWithRestoreAllWindows) {
    std::unique_ptr<Process> clock, tivor;
    ASSERT_TRUE(iconifiedClockAndTivor("Restore me", "@RestoreAllWindows", clock, tivor))
        << errorsOf(1);
    ASSERT_TRUE(chooseArrange()) << errorsOf(1);
    EXPECT_TRUE(eventually([&] { return iconified(display().name(), "Restore me") == false; }))
        << errorsOf(1);
    EXPECT_TRUE(display().waitForWindow(kIcon)) << "Tivor's own icon stays: " << errorsOf(1);
}

TEST_F(OtherProgramsOnDisplay, WithAShellSetClearAllWindowsClosesAnIconifiedProgram) {
    windows.write("system.ini", "[boot]\nshell=progman.exe\n");
    std::unique_ptr<Process> clock, tivor;
    ASSERT_TRUE(iconifiedClockAndTivor("Close me", "@ClearAllWindows", clock, tivor))
        << errorsOf(1);
    ASSERT_TRUE(chooseArrange()) << errorsOf(1);
    EXPECT_EQ(clock->waitForExit(), std::optional<int>(0)) << errorsOf(1);
    EXPECT_FALSE(tivor->waitForExit(0)) << "Tivor closed itself: " << errorsOf(1);
}

TEST_F(OtherProgramsOnDisplay, ExitWindowsClosesThemAndEndsTivor) {
    Process other({"xclock", "-title", kOther}, {"DISPLAY=" + display().name()});
    ASSERT_TRUE(display().waitForWindow(kOther));
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);

    // The icon's system menu: its last line is Exit Windows, which asks first.
    ASSERT_TRUE(openIconSystemMenu(*icon));
    display().xdotool({"key", "Up", "Return"});
    auto box = display().waitForWindow("Tivor");
    ASSERT_TRUE(box) << "no question asked";
    ASSERT_TRUE(display().waitForFocus(box->id));
    display().xdotool({"key", "Return"});

    EXPECT_EQ(other.waitForExit(), std::optional<int>(0));
    EXPECT_EQ(tivor->waitForExit(), std::optional<int>(0)) << errorsOf(1);
}

}  // namespace
