// Tivor's own dialogs on a real display: the Run dialog, opened from the
// icon's system menu, starts the program typed into it; System Setup writes
// what was typed into it.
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

}  // namespace
