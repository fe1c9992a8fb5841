// Leaving Windows from Tivor's menu on a real display, for the two ways that do
// more than end it: restarting brings Tivor straight back, and rebooting runs
// the command system.ini names for it before Tivor ends.
#include <string>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

class LeavingWindows : public OnDisplay {
protected:
    // Picks the menu's only line, which asks first, and answers OK.
    void pickAndAgree(const std::string& iconName) {
        auto icon = display().waitForWindow(iconName);
        ASSERT_TRUE(icon) << errorsOf(1);
        ASSERT_TRUE(openDesktopMenu(*icon));
        display().xdotool({"key", "l"});
        auto box = display().waitForWindow("Tivor");
        ASSERT_TRUE(box) << "no question asked";
        ASSERT_TRUE(display().waitForFocus(box->id));
        display().xdotool({"key", "Return"});
    }

    static std::string settings(const std::string& function) {
        return "[icon]\nstayput=1\nx=100\ny=100\n[menu]\nrightButton=1\n"
               "[Process]\nMaxIndex=1\nNextID=2\n[Titles]\nTitle1=1,&Leave\n"
               "[Actions]\nExecute1=" + function + "\n";
    }
};

TEST_F(LeavingWindows, RestartingBringsTivorBack) {
    auto tivor = startTivor(settings("@RestartWindows"), {"--journal", work.file("journal.jsonl")});
    auto before = display().waitForWindow(kIcon);
    ASSERT_TRUE(before) << errorsOf(1);
    pickAndAgree(kIcon);

    // The same process, started again: a new Tivor, which began a new
    // journal (the old one's holds the menu that was opened), and its icon.
    // Not seen by a moment with no icon on the display: a quick restart can
    // leave that too short for a look at the display to fall into, and the
    // new icon may even reuse the old one's window id.
    EXPECT_TRUE(eventually([&] {
        auto journal = journalSoFar("journal.jsonl");
        return testing_support::select(journal, {{"ev", std::string("menu")}}).empty() &&
               !testing_support::select(journal, {{"ev", std::string("window")}, {"op", std::string("create")},
                                                  {"class", std::string("TivorObjectClass")}})
                    .empty();
    })) << errorsOf(1);
    EXPECT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    EXPECT_FALSE(tivor->waitForExit(500)) << "Tivor ended: " << errorsOf(1);
    // The new Tivor has its journal open once: the old one's did not stay open.
    int journals = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(tivor->pid()) + "/fd")) {
        std::error_code unreadable;
        journals += std::filesystem::read_symlink(entry.path(), unreadable) == work.file("journal.jsonl");
    }
    EXPECT_EQ(journals, 1);
}

TEST_F(LeavingWindows, RebootingRunsTheCommandSystemIniGivesThenEnds) {
    windows.write("system.ini", "[tivor]\nreboot=touch " + work.file("rebooted") + "\n");
    auto tivor = startTivor(settings("@Reboot"));
    pickAndAgree(kIcon);

    EXPECT_EQ(tivor->waitForExit(), std::optional<int>(0)) << errorsOf(1);
    EXPECT_TRUE(appears(work.file("rebooted")));
}

}  // namespace
