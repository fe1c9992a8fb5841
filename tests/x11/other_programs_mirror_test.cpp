// Other programs' windows as the platform sees them on a real display, looked at
// from inside: a program running on the X11 host finds each of them as a window
// of a task of its own, where it stands on the screen, under its title, iconic
// when the window manager has iconified it, active when activated, and gone when
// its program ends; a window it owned stays when it closes its main window, and
// windows are still seen once the window manager has gone.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/x11/session.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/tasks.h"
#include "platform/user/windows/windows.h"
#include "x11/on_display.h"
#include "x11/program_inside.h"

namespace {

using testing_support::OnDisplay;
using testing_support::pumpUntil;
using testing_support::windowTitled;
using testing_support::Process;

constexpr char kPlain[] = "A plain window";
constexpr char kClock[] = "A clock";
constexpr char kOwned[] = "An owned window";

// What the program saw, for the test to look at once it has ended.
struct Seen {
    UINT tasksWithBoth = 0;
    bool plainUnderThePointer = false;
    bool desktopBesideIt = false;
    bool plainActiveOnceActivated = false;
    RECT plainRect{};
    std::string clockModule;
    bool clockIconic = false;
    UINT tasksAfterClockEnded = 0;
    std::string plainModuleOnceNamed;
    bool ownedOutlivesItsOwner = false;
};

testing_support::VirtualDisplay* theDisplay = nullptr;
Process* theClock = nullptr;
Seen seen;

INT lookAround(HINSTANCE, HINSTANCE, LPSTR, INT) {
    pumpUntil([] { return windowTitled(kPlain) && windowTitled(kClock); });
    seen.tasksWithBoth = GetNumTasks();
    HWND plain = windowTitled(kPlain);
    seen.plainUnderThePointer = plain && WindowFromPoint({400, 250}) == plain;
    seen.desktopBesideIt = WindowFromPoint({100, 420}) == GetDesktopWindow();
    if (plain) GetWindowRect(plain, &seen.plainRect);
    theDisplay->xdotool({"search", "--name", kPlain, "windowactivate"});
    seen.plainActiveOnceActivated =
        pumpUntil([] { return GetActiveWindow() && GetActiveWindow() == windowTitled(kPlain); });
    HWND clock = windowTitled(kClock);
    if (const kernel::Task* task = kernel::findTask(GetWindowTask(clock)))
        seen.clockModule = kernel::moduleName(task->module);

    theDisplay->xdotool({"search", "--name", kClock, "windowminimize"});
    seen.clockIconic = pumpUntil([&] { return IsIconic(windowTitled(kClock)) != 0; });

    kill(theClock->pid(), SIGTERM);
    pumpUntil([] { return !windowTitled(kClock); });
    seen.tasksAfterClockEnded = GetNumTasks();

    // A window that names its process only once it is up: this test's own.
    theDisplay->nameProcess(kPlain, getpid());
    auto moduleOfPlain = [] {
        const kernel::Task* task = kernel::findTask(GetWindowTask(windowTitled(kPlain)));
        return task ? kernel::moduleName(task->module) : std::string();
    };
    pumpUntil([&] { return moduleOfPlain() != "PROGRAM.EXE"; });
    seen.plainModuleOnceNamed = moduleOfPlain();

    // A program closes its main window while a window it owns stays up.
    theDisplay->openOtherWindow(kOwned, {40, 300, 200, 400}, kPlain);
    pumpUntil([] { return windowTitled(kOwned) != 0; });
    theDisplay->closeOtherWindow(kPlain);
    pumpUntil([] { return !windowTitled(kPlain); });
    HWND owned = windowTitled(kOwned);
    seen.ownedOutlivesItsOwner = owned && IsWindow(owned) && IsWindowVisible(owned);
    return 0;
}

constexpr char kAfterTheManager[] = "A window after the manager";
bool seenAfterTheManagerWent = false;

INT lookAfterTheManagerGoes(HINSTANCE, HINSTANCE, LPSTR, INT) {
    pumpUntil([] { return windowTitled(kPlain) != 0; });
    theDisplay->killWindowManager();
    theDisplay->openOtherWindow(kAfterTheManager, {100, 100, 300, 200});
    seenAfterTheManagerWent = pumpUntil([] { return windowTitled(kAfterTheManager) != 0; });
    return 0;
}

class OtherProgramsSeenFromInside : public OnDisplay {
protected:
    int runProgram(INT (*program)(HINSTANCE, HINSTANCE, LPSTR, INT)) {
        theDisplay = &display();
        return testing_support::runInside(display().name(), windows.path(), program);
    }
};

TEST_F(OtherProgramsSeenFromInside, AreWindowsOfTasksOfTheirOwn) {
    display().openOtherWindow(kPlain, {300, 150, 600, 350});
    Process clock({"xclock", "-title", kClock, "-geometry", "100x100+20+20"},
                  {"DISPLAY=" + display().name()});
    ASSERT_TRUE(display().waitForWindow(kPlain));
    ASSERT_TRUE(display().waitForWindow(kClock));
    theClock = &clock;
    EXPECT_EQ(runProgram(lookAround), 0);

    // Ours, the plain window's (which names no process) and the clock's.
    EXPECT_EQ(seen.tasksWithBoth, 3u);
    EXPECT_TRUE(seen.plainUnderThePointer);
    EXPECT_TRUE(seen.desktopBesideIt);
    EXPECT_TRUE(seen.plainActiveOnceActivated);
    // Its place takes in the frame the window manager drew round it.
    EXPECT_LE(seen.plainRect.left, 300);
    EXPECT_LE(seen.plainRect.top, 150);
    EXPECT_GE(seen.plainRect.right, 600);
    EXPECT_GE(seen.plainRect.bottom, 350);
    EXPECT_EQ(seen.clockModule, "XCLOCK.EXE");
    EXPECT_TRUE(seen.clockIconic);
    EXPECT_EQ(seen.tasksAfterClockEnded, 2u);
    EXPECT_EQ(seen.plainModuleOnceNamed, "TVR_DISPLAY_TESTS.EXE");
    EXPECT_TRUE(seen.ownedOutlivesItsOwner);
}

// Should the window manager go, windows that come afterwards are still seen.
TEST_F(OtherProgramsSeenFromInside, AfterTheWindowManagerHasGone) {
    display().openOtherWindow(kPlain, {300, 150, 600, 350});
    ASSERT_TRUE(display().waitForWindow(kPlain));
    EXPECT_EQ(runProgram(lookAfterTheManagerGoes), 0);
    EXPECT_TRUE(seenAfterTheManagerWent);
}

}  // namespace
