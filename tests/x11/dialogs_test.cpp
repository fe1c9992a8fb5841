// Tivor's own dialogs on a real display: the Run dialog, opened from the
// icon's system menu, starts the program typed into it; System Setup writes
// what was typed into it; what Setup sets (the hot key, hiding the icon) holds
// at once.
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;
using testing_support::Process;

class DialogsOnDisplay : public OnDisplay {
protected:
    // The icon's system menu, then the line with this mnemonic; the dialog that
    // opens, once it has the keyboard.
    std::optional<testing_support::SeenWindow> openFromSystemMenu(const std::vector<std::string>& keys,
                                                                 const std::string& caption) {
        auto icon = display().waitForWindow(kIcon);
        if (!icon || !openIconSystemMenu(*icon)) return std::nullopt;
        for (const std::string& key : keys) {
            display().xdotool({"key", key});
            pause(200);
        }
        auto dialog = display().waitForWindow(caption);
        if (!dialog || !display().waitForFocus(dialog->id)) return std::nullopt;
        return dialog;
    }
};

TEST_F(DialogsOnDisplay, RunStartsTheProgramTypedIntoIt) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n");
    auto dialog = openFromSystemMenu({"r"}, "Run");
    ASSERT_TRUE(dialog) << errorsOf(1);
    // The command line field has the focus; Enter is the default button, OK.
    // Typed in one go, the keys come faster than Tivor reads them.
    display().xdotool({"type", "xclock -title Typed"});
    display().xdotool({"key", "Return"});
    auto clock = display().waitForWindow("Typed");
    EXPECT_TRUE(clock) << errorsOf(1);
    EXPECT_TRUE(display().waitUntilGone("Run")) << "the dialog closes once the program starts";
    if (clock) display().xdotool({"search", "--name", "^Typed$", "windowclose"});
}

TEST_F(DialogsOnDisplay, SystemSetupWritesTheLinesTypedIntoIt) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n");
    // Options, then System Setup: the second line with S, which Setup shares.
    auto dialog = openFromSystemMenu({"o", "s", "Return"}, "Tivor System Setup");
    ASSERT_TRUE(dialog) << errorsOf(1);
    display().xdotool({"type", "xclock"});
    display().xdotool({"key", "Return"});
    EXPECT_TRUE(display().waitUntilGone("Tivor System Setup")) << errorsOf(1);
    EXPECT_TRUE(eventually([&] { return windows.read("win.ini").find("run=xclock") != std::string::npos; }))
        << windows.read("win.ini");
}

// Setup's controls in tab order: the menu's X and Y, the mouse buttons, the
// hot-key list, its modifiers, the icon settings, the caption, the timer.
TEST_F(DialogsOnDisplay, SetupsHotKeyCallsUpTheMenuAtOnce) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n[menu]\nTimerCycle=100\n"
                            "[Process]\nMaxIndex=1\nNextID=1\n[Titles]\nTitle1=1,&Clock\n"
                            "[Actions]\nExecute1=xclock\n");
    // Options, then Setup, its first line.
    auto dialog = openFromSystemMenu({"o", "Return"}, "Tivor Setup");
    ASSERT_TRUE(dialog) << errorsOf(1);
    // To the hot-key list, nine lines down to F9, and OK.
    display().xdotool({"key", "Tab", "Tab", "Tab"});
    for (int i = 0; i < 9; ++i) display().xdotool({"key", "Down"});
    display().xdotool({"key", "Return"});
    ASSERT_TRUE(display().waitUntilGone("Tivor Setup")) << errorsOf(1);
    EXPECT_TRUE(eventually([&] { return windows.read("tivor.ini").find("Hotkey=120") != std::string::npos; }))
        << windows.read("tivor.ini");
    display().xdotool({"key", "F9"});
    EXPECT_TRUE(display().waitForWindow(kMenu)) << errorsOf(1);
}

TEST_F(DialogsOnDisplay, SetupsHideIconHidesItAtOnce) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n");
    auto dialog = openFromSystemMenu({"o", "Return"}, "Tivor Setup");
    ASSERT_TRUE(dialog) << errorsOf(1);
    // To Stay Put, along its group to Hide Icon, tick it, and OK.
    display().xdotool({"key", "Tab", "Tab", "Tab", "Tab", "Tab", "Right", "Right", "space", "Return"});
    EXPECT_TRUE(display().waitUntilGone("Tivor Setup")) << errorsOf(1);
    EXPECT_TRUE(display().waitUntilGone(kIcon)) << errorsOf(1);
    EXPECT_FALSE(tivor->waitForExit(0)) << "Tivor ended: " << errorsOf(1);
}

}  // namespace
