// One long session: the desktop menu opened a thousand times, its sub-menus
// now and then, and each of Tivor's dialogs opened and ended in turn, a hundred
// in all.  In the sanitizer build the end of the session is also where
// LeakSanitizer looks for memory still held: a leak is reported on standard
// error and the exit status is not 0.  (bench/soak.sh runs the long form and
// reads the resident set.)
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "support/session.h"

using testing_support::runSession;
using testing_support::select;
using testing_support::SessionResult;
using testing_support::TemporaryDirectory;

namespace {

constexpr int kMenus = 1000;
constexpr int kDialogs = 100;

struct DialogCommand {
    int id;
    const char* name;
};
// Run, System Setup, About, Setup and the Menu Editor, as the icon's system
// menu and its Options menu open them.
constexpr std::array<DialogCommand, 5> kDialogCommands{
    {{13, "Run"}, {24, "SystemSetup"}, {25, "AboutTivor"}, {26, "Setup"}, {27, "MenuEditor"}}};

// The icon, held at 300,300, right-clicked; the menu closed at once, or after
// its cascade opened one or two levels deep.  The clock moves on before each
// click, so that two clicks never make a double click.  A dialog after every
// tenth menu, ended with Escape.  The first plain menu and the first cascade
// two levels deep are pictured.
std::string longSession(const std::string& pictures) {
    std::string script = "start\n";
    for (int i = 0; i < kMenus; ++i) {
        script += "wait 600\nclick RBUTTON 310 310\n";
        switch (i % 4) {
            case 0:
                if (i == 0) script += "screenshot " + pictures + "/menu.png menu\n";
                script += "key ESCAPE\n";
                break;
            case 1: script += "choose Accessories\ndismiss\n"; break;
            case 2:
                script += "choose Accessories\nchoose Games\n";
                if (i == 2) script += "screenshot " + pictures + "/cascade.png menu\n";
                script += "dismiss\n";
                break;
            case 3:
                script += "choose Development\nchoose Tools\nkey ESCAPE\nkey ESCAPE\nkey ESCAPE\n";
                break;
        }
        if ((i + 1) % (kMenus / kDialogs) == 0) {
            int shown = (i + 1) / (kMenus / kDialogs) - 1;
            script += "sys " + std::to_string(kDialogCommands[shown % kDialogCommands.size()].id) +
                      "\nkey ESCAPE\n";
        }
    }
    return script;
}

// Desktop menus opened: menu events whose first line is the menu's first line.
int desktopMenusOpened(const SessionResult& result) {
    int count = 0;
    for (const auto& event : select(result.journal, {{"ev", "menu"}})) {
        auto items = event.menuItems();
        if (!items.empty() && items[0].text == "&Editor") ++count;
    }
    return count;
}

}  // namespace

TEST(LongSession, AThousandMenusAndAHundredDialogsEndCleanly) {
    TemporaryDirectory windows;
    TemporaryDirectory pictures;
    std::ifstream menu(std::string(TVR_SOURCE_DIR) + "/examples/soak/tivor.ini");
    windows.write("tivor.ini", std::string(std::istreambuf_iterator<char>(menu), {}));
    auto result = runSession(longSession(pictures.path()), windows.path());

    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(desktopMenusOpened(result), kMenus);

    // Each dialog opened and ended before the next one opened, in turn.
    auto dialogs = select(result.journal, {{"ev", "dialog"}});
    ASSERT_EQ(dialogs.size(), 2u * kDialogs);
    for (size_t i = 0; i < dialogs.size(); i += 2) {
        const char* name = kDialogCommands[(i / 2) % kDialogCommands.size()].name;
        EXPECT_TRUE(dialogs[i].matches({{"op", "open"}, {"name", name}})) << i;
        EXPECT_TRUE(dialogs[i + 1].matches({{"op", "end"}, {"name", name}, {"result", 1}})) << i;
    }

    // The cascade was on the screen: two sub-menus beside the menu.
    auto pictured = select(result.journal, {{"ev", "screenshot"}});
    ASSERT_EQ(pictured.size(), 2u);
    EXPECT_GT(pictured[0].number("width"), 0);
    EXPECT_GT(pictured[1].number("width"), pictured[0].number("width"));
}
