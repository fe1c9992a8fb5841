// Starting and closing Tivor, told as scripted sessions of the real program.
#include <gtest/gtest.h>

#include "support/session.h"

using testing_support::indexOf;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// Returns the hwnd of the single TivorObjectClass window and flags a failure if there is not
// exactly one; it returns -1 when there is none, so searches keyed on it find nothing.
int64_t iconWindowOf(const testing_support::SessionResult& session) {
    auto created = select(session.journal,
                          {{"ev", "window"}, {"op", "create"}, {"class", "TivorObjectClass"}});
    EXPECT_EQ(created.size(), 1u);
    return created.empty() ? -1 : created[0].number("hwnd");
}

}  // namespace

TEST(Startup, FirstStartWithoutSettingsShowsTheDefaultIcon) {
    TemporaryDirectory windows;
    auto session = runSession("start\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    const auto& journal = session.journal;
    ASSERT_FALSE(journal.empty());
    // The first event is this task's start, with an empty command line.
    EXPECT_TRUE(journal.front().matches({{"ev", "start"}, {"cmdline", ""}}));
    int64_t task = journal.front().number("task");
    int64_t icon = iconWindowOf(session);

    // The checks below fix the order of start-up: created with the title, caption set, placed,
    // timer set, minimized, then exit.
    int created = indexOf(journal, {{"ev", "window"}, {"op", "create"}, {"hwnd", icon},
                                    {"text", "Tivor Desktop Menu"}});
    int caption = indexOf(journal, {{"ev", "window"}, {"op", "text"}, {"hwnd", icon},
                                    {"text", "Tivor Desktop Menu"}});
    // after -2 is HWND_NOTOPMOST and flags 3 is SWP_NOSIZE | SWP_NOMOVE, so the icon is neither
    // put on top nor moved from -32768,-32768.
    int placed = indexOf(journal, {{"ev", "window"}, {"op", "pos"}, {"hwnd", icon}, {"after", -2},
                                   {"x", -32768}, {"y", -32768}, {"flags", 3}});
    int timer = indexOf(journal, {{"ev", "timer"}, {"op", "set"}, {"hwnd", icon}, {"id", 1},
                                  {"ms", 650}, {"result", 1}});
    // cmd 6 is SW_MINIMIZE, so the window lives as an icon.
    int minimized = indexOf(journal, {{"ev", "window"}, {"op", "show"}, {"hwnd", icon}, {"cmd", 6}});
    int exited = indexOf(journal, {{"ev", "exit"}, {"task", task}, {"code", 0}});
    EXPECT_GE(created, 0);
    EXPECT_GT(caption, created);
    EXPECT_GT(placed, caption);
    EXPECT_GT(timer, placed);
    EXPECT_GT(minimized, timer);
    EXPECT_GT(exited, minimized);
    EXPECT_TRUE(select(journal, {{"ev", "messagebox"}}).empty());
    // Nothing held, so nothing is saved on the way out.
    EXPECT_TRUE(select(journal, {{"ev", "profile"}}).empty());
    // The timer is killed exactly once, on the way out.
    EXPECT_EQ(select(journal, {{"ev", "timer"}, {"op", "kill"}, {"hwnd", icon}, {"id", 1}}).size(), 1u);
}

TEST(Startup, SecondCopyIsRefusedAndTheFirstCarriesOn) {
    TemporaryDirectory windows;
    // The second start carries second.txt on its command line; the wait gives the second copy time
    // to end.
    auto session = runSession("start\nstart second.txt\nwait 2000\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    const auto& journal = session.journal;
    auto starts = select(journal, {{"ev", "start"}});
    ASSERT_EQ(starts.size(), 2u);
    int64_t first = starts[0].number("task");
    int64_t second = starts[1].number("task");
    EXPECT_EQ(starts[1].text("cmdline"), "second.txt");

    auto boxes = select(journal, {{"ev", "messagebox"}});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text("text"), "Tivor is aready running");
    EXPECT_EQ(boxes[0].text("caption"), "Tivor");
    // Style 0 is MB_OK.
    EXPECT_EQ(boxes[0].number("style"), 0);

    int secondExit = indexOf(journal, {{"ev", "exit"}, {"task", second}, {"code", 0}});
    int firstExit = indexOf(journal, {{"ev", "exit"}, {"task", first}, {"code", 0}});
    // Besides its message box, the second copy made no window, timer or setting of its own.
    testing_support::Journal made;
    // #32770 is the dialog class, so with Static and Button the message box's windows are left
    // out, leaving the first copy's icon as the only window made.
    for (const auto& created : select(journal, {{"ev", "window"}, {"op", "create"}}))
        if (created.text("class") != "#32770" && created.text("class") != "Static" &&
            created.text("class") != "Button")  // the message box and its controls
            made.push_back(created);
    ASSERT_EQ(made.size(), 1u);
    int iconDestroyed =
        indexOf(journal, {{"ev", "window"}, {"op", "destroy"}, {"hwnd", made[0].number("hwnd")}});
    ASSERT_GE(secondExit, 0);
    // The second copy exits while the first copy's icon still exists, then the icon is destroyed,
    // then the first copy exits; one timer is set in all.
    EXPECT_GT(iconDestroyed, secondExit);
    EXPECT_GT(firstExit, iconDestroyed);
    EXPECT_EQ(select(journal, {{"ev", "timer"}, {"op", "set"}}).size(), 1u);
}

// A closed copy is gone, so the next start is not refused: there is no message box, there are two
// clean exits and each copy sets its own timer.
TEST(Startup, CopiesStartedOneAfterTheOtherEachStartAfresh) {
    TemporaryDirectory windows;
    auto session = runSession("start\nclose\nstart\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    EXPECT_TRUE(select(session.journal, {{"ev", "messagebox"}}).empty());
    auto exits = select(session.journal, {{"ev", "exit"}, {"code", 0}});
    EXPECT_EQ(exits.size(), 2u);
    auto timers = select(session.journal, {{"ev", "timer"}, {"op", "set"}, {"result", 1}});
    EXPECT_EQ(timers.size(), 2u);
}

// One prepared tivor.ini and what it should produce: the pos event's after, x, y and flags, the
// show command, the caption, and the x and y written to [icon] at close.
struct PreparedSettings {
    const char* name;
    const char* ini;
    int64_t after, x, y, flags, show;
    const char* caption;
    const char* savedX;  // null: nothing saved at close
    const char* savedY;
};

void PrintTo(const PreparedSettings& c, std::ostream* os) { *os << c.name; }

class StartupWithSettings : public testing::TestWithParam<PreparedSettings> {};

TEST_P(StartupWithSettings, AppliesAndSavesThem) {
    const PreparedSettings& c = GetParam();
    TemporaryDirectory windows;
    windows.write("tivor.ini", c.ini);
    // The close is what writes the held place back.
    auto session = runSession("start\nwait 1000\nclose\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    const auto& journal = session.journal;
    int64_t icon = iconWindowOf(session);

    int caption = indexOf(journal, {{"ev", "window"}, {"op", "text"}, {"hwnd", icon},
                                    {"text", std::string(c.caption)}});
    int placed = indexOf(journal, {{"ev", "window"}, {"op", "pos"}, {"hwnd", icon},
                                   {"after", c.after}, {"x", c.x}, {"y", c.y}, {"flags", c.flags}});
    int shown = indexOf(journal, {{"ev", "window"}, {"op", "show"}, {"hwnd", icon}, {"cmd", c.show}});
    EXPECT_GE(caption, 0);
    EXPECT_GT(placed, caption);
    EXPECT_GT(shown, placed);

    // x is written before y, and both values reach the file itself.
    auto writes = select(journal, {{"ev", "profile"}, {"file", "tivor.ini"}, {"section", "icon"}});
    if (!c.savedX) {
        EXPECT_TRUE(writes.empty());
        return;
    }
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_TRUE(writes[0].matches({{"key", "x"}, {"value", std::string(c.savedX)}}));
    EXPECT_TRUE(writes[1].matches({{"key", "y"}, {"value", std::string(c.savedY)}}));
    std::string file = windows.read("tivor.ini");
    EXPECT_NE(file.find(std::string("x=") + c.savedX), std::string::npos) << file;
    EXPECT_NE(file.find(std::string("y=") + c.savedY), std::string::npos) << file;
}

// after -1 is HWND_TOPMOST. Flags 1 is SWP_NOSIZE alone, so the window moves to x, y, while flags
// 3 keeps its place. Hidden's 0x81 adds SWP_HIDEWINDOW, shows with 0 and saves nothing despite
// StayPut=1. FreeToMove saves nothing, and the values of 2 count as off, since only 1 turns a
// setting on.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupWithSettings,
    testing::Values(
        PreparedSettings{"HeldOnTop",
                         "[icon]\ncaption=Launcher\nstayontop=1\nstayput=1\nx=100\ny=200\n", -1, 100,
                         200, 1, 6, "Launcher", "100", "200"},
        // A held place that would lose the icon off the screen is not applied: it
        // stays where the platform put it (31, 412 on the 640 x 480 screen, with
        // its two lines of title on it), and that is the place saved.
        PreparedSettings{"HeldWithoutPosition", "[icon]\nstayput=1\n", -2, -32768, -32768, 3, 6,
                         "Tivor Desktop Menu", "31", "412"},
        PreparedSettings{"HeldWhollyOffTheScreen", "[icon]\nstayput=1\nx=5000\ny=100\n", -2, 5000,
                         100, 3, 6, "Tivor Desktop Menu", "31", "412"},
        PreparedSettings{"HeldPartlyOnTheScreen", "[icon]\nstayput=1\nx=-20\ny=470\n", -2, -20, 470,
                         1, 6, "Tivor Desktop Menu", "-20", "470"},
        PreparedSettings{"Hidden", "[ICON]\nHideIcon=1\nStayPut=1\nx=5\ny=6\n", -2, 5, 6, 0x81, 0,
                         "Tivor Desktop Menu", nullptr, nullptr},
        PreparedSettings{"FreeToMove", "[icon]\nstayput=0\nx=100\ny=200\n", -2, 100, 200, 3, 6,
                         "Tivor Desktop Menu", nullptr, nullptr},
        PreparedSettings{"NeitherOneNorZero", "[icon]\nstayontop=2\nstayput=2\nhideicon=2\n", -2,
                         -32768, -32768, 3, 6, "Tivor Desktop Menu", nullptr, nullptr}),
    [](const testing::TestParamInfo<PreparedSettings>& info) { return info.param.name; });

// A 300-character caption is cut to its first 255 characters, and the caption is set only once.
TEST(Startup, CaptionIsCutTo255Characters) {
    TemporaryDirectory windows;
    std::string longCaption(300, 'c');
    windows.write("tivor.ini", "[icon]\ncaption=" + longCaption + "\n");
    auto session = runSession("start\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto captions = select(session.journal, {{"ev", "window"}, {"op", "text"}});
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].text("text"), std::string(255, 'c'));
}

// [Menu] and timercycle are found regardless of case and set a 1000 ms period on timer 1.
TEST(Startup, TimerPeriodComesFromTheSettings) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[Menu]\ntimercycle=1000\n");
    auto session = runSession("start\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto timers = select(session.journal, {{"ev", "timer"}, {"op", "set"}});
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].number("ms"), 1000);
    EXPECT_EQ(timers[0].number("id"), 1);
}

TEST(Startup, SystemCommand29ClosesTivor) {
    TemporaryDirectory windows;
    // sys 29 destroys the icon window, then the task exits with 0; the wait gives it time to do
    // so.
    auto session = runSession("start\nsys 29\nwait 5000\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    int destroyed = indexOf(session.journal, {{"ev", "window"}, {"op", "destroy"}});
    int exited = indexOf(session.journal, {{"ev", "exit"}, {"code", 0}});
    ASSERT_GE(destroyed, 0);
    EXPECT_GT(exited, destroyed);
}

TEST(Startup, DoubleClickingTheIconNeverOpensIt) {
    TemporaryDirectory windows;
    // The icon is held at 300,300, so the double click at 310,310 lands on it.
    windows.write("tivor.ini", "[icon]\nstayput=1\nx=300\ny=300\n");
    auto session = runSession("start\ndblclick LBUTTON 310 310\n", windows.path());
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto shows = select(session.journal, {{"ev", "window"}, {"op", "show"}});
    // The only show command is the minimize at start; the double click never restores the window.
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].number("cmd"), 6);
    // Still minimized when it closed: its position saved is its icon's.
    auto saved = select(session.journal, {{"ev", "profile"}, {"key", "x"}});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text("value"), "300");
}
