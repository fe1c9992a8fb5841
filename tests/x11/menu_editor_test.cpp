// The Menu Editor on a real display: a file dragged from a file manager onto
// its Programs or Files field arrives there (XDND), and its Paste and Copy
// exchange text with other programs through the CLIPBOARD.
#include "x11/on_display.h"

#include <string>

#include "platform/user/dialogs/dialog_manager.h"
#include "support/xdnd_source.h"

// After GoogleTest, whose names Xlib's macros would clash with.
#include <X11/Xlib.h>

namespace {

using testing_support::DropOutcome;
using testing_support::OnDisplay;
using testing_support::Process;
using testing_support::XdndSource;
using user::dialogs::unitsToPixelsX;
using user::dialogs::unitsToPixelsY;

constexpr char kEditor[] = "Tivor Menu Editor";
// Dialog units in pixels as the dialog manager reckons them; the menu bar is
// 19 pixels high.
constexpr int kMenuBar = 19;
constexpr char kOneRecord[] =
    "[icon]\nstayput=1\nx=100\ny=100\n"
    "[Process]\nMaxIndex=1\nNextID=1\n[Titles]\nTitle1=1,Clock\n[Actions]\nExecute1=xclock\n";

class MenuEditorOnDisplay : public OnDisplay {
protected:
    // Options, then Menu Editor, from the icon's system menu; the editor once
    // it has the keyboard.
    std::optional<testing_support::SeenWindow> openEditor() {
        auto icon = display().waitForWindow(kIcon);
        if (!icon || !openIconSystemMenu(*icon)) return std::nullopt;
        display().xdotool({"key", "o"});
        pause(200);
        display().xdotool({"key", "e"});
        auto editor = display().waitForWindow(kEditor);
        if (!editor || !display().waitForFocus(editor->id)) return std::nullopt;
        return editor;
    }

    // Alt+E: the editor's Edit menu, once it holds the keyboard.
    bool openEditMenu() {
        display().xdotool({"key", "alt+e"});
        return display().waitForWindow(kMenu) && display().waitUntilKeyboardHeld();
    }

    // A click at a point of the editor given in dialog units, below its menu bar.
    void clickAt(const testing_support::SeenWindow& editor, int unitsX, int unitsY) {
        display().xdotool({"mousemove", std::to_string(editor.rect.left + unitsToPixelsX(unitsX)),
                           std::to_string(editor.rect.top + kMenuBar + unitsToPixelsY(unitsY)), "click",
                           "1"});
    }

    // Whether some program holds the display's CLIPBOARD.
    bool clipboardHeld() {
        ::Display* x = XOpenDisplay(display().name().c_str());
        if (!x) return false;
        bool held = XGetSelectionOwner(x, XInternAtom(x, "CLIPBOARD", False)) != None;
        XCloseDisplay(x);
        return held;
    }

    // Whether tivor.ini comes to hold this line.
    bool fileHolds(const std::string& line) {
        return eventually([&] { return windows.read("tivor.ini").find(line) != std::string::npos; });
    }
};

TEST_F(MenuEditorOnDisplay, AFileDroppedOnTheProgramFieldIsSaved) {
    work.write("tool", "#!/bin/sh\n");
    auto tivor = startTivor(kOneRecord);
    auto editor = openEditor();
    ASSERT_TRUE(editor) << errorsOf(1);
    // The middle of the Programs or Files field: 157,35 dialog units in, 122 by 12.
    int x = editor->rect.left + unitsToPixelsX(157 + 60);
    int y = editor->rect.top + kMenuBar + unitsToPixelsY(35 + 6);
    XdndSource source(display().name());
    ASSERT_TRUE(source.connected());
    EXPECT_EQ(source.drop(editor->id, x, y, "file://" + work.file("tool") + "\r\n"), DropOutcome::Taken);
    // Enter presses the default button, Save Entry.
    display().xdotool({"key", "Return"});
    EXPECT_TRUE(fileHolds("Execute1=" + work.file("tool"))) << windows.read("tivor.ini") << errorsOf(1);
}

TEST_F(MenuEditorOnDisplay, PasteTakesTheTextAnotherProgramCopied) {
    work.write("copied", "xterm -e top");
    Process xclip({"xclip", "-selection", "clipboard", "-i", work.file("copied")},
                  {"DISPLAY=" + display().name()});
    ASSERT_EQ(xclip.waitForExit(), 0);
    // xclip ends before the child that serves the text has taken the clipboard.
    ASSERT_TRUE(eventually([&] { return clipboardHeld(); }));
    auto tivor = startTivor(kOneRecord);
    auto editor = openEditor();
    ASSERT_TRUE(editor) << errorsOf(1);
    // Tab from the list to the title, then to the program field, whose text is then selected.
    display().xdotool({"key", "Tab", "Tab"});
    ASSERT_TRUE(openEditMenu());
    // Typed in one go: Enter may come while the menu is still closing.
    display().xdotool({"key", "p", "Return"});
    EXPECT_TRUE(fileHolds("Execute1=xterm -e top")) << windows.read("tivor.ini") << errorsOf(1);
}

TEST_F(MenuEditorOnDisplay, CopyGivesOtherProgramsTheSelectedText) {
    auto tivor = startTivor(kOneRecord);
    auto editor = openEditor();
    ASSERT_TRUE(editor) << errorsOf(1);
    // Tab to the title field, all of whose text is then selected.
    display().xdotool({"key", "Tab"});
    ASSERT_TRUE(openEditMenu());
    display().xdotool({"key", "c"});
    EXPECT_TRUE(eventually([&] {
        Process paste({"sh", "-c", "exec xclip -selection clipboard -o > " + work.file("pasted")},
                      {"DISPLAY=" + display().name()});
        paste.waitForExit();
        return work.read("pasted") == "Clock";
    })) << work.read("pasted") << errorsOf(1);
}

// A line made in the editor is in the desktop menu once the editor closes,
// and starts its program.
TEST_F(MenuEditorOnDisplay, ALineAddedIsInTheMenuAndStartsItsProgram) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n[menu]\nrightButton=1\n");
    auto editor = openEditor();
    ASSERT_TRUE(editor) << errorsOf(1);
    clickAt(*editor, 1 + 46, 137 + 6);  // New Menu Item
    clickAt(*editor, 157 + 60, 15 + 6);  // the title field
    display().xdotool({"type", "Clock"});
    clickAt(*editor, 157 + 60, 35 + 6);  // the program field
    // Enter in a field presses the default button, Save Entry; Escape leaves.
    display().xdotool({"type", "xclock -title Added"});
    display().xdotool({"key", "Return", "Escape"});
    ASSERT_TRUE(display().waitUntilGone(kEditor)) << errorsOf(1);
    EXPECT_TRUE(fileHolds("=xclock -title Added")) << windows.read("tivor.ini");

    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon && openDesktopMenu(*icon)) << errorsOf(1);
    display().xdotool({"key", "Down", "Return"});
    EXPECT_TRUE(display().waitForWindow("Added")) << errorsOf(1);
    display().xdotool({"search", "--name", "^Added$", "windowclose"});
}

}  // namespace
