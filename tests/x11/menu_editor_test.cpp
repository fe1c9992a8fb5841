// The Menu Editor on a real display: a file dragged from a file manager onto
// its Programs or Files field arrives there (XDND), and its Paste and Copy
// exchange text with other programs through the CLIPBOARD.
#include "x11/on_display.h"

#include <string>

#include "support/xdnd_source.h"

namespace {

using testing_support::DropOutcome;
using testing_support::OnDisplay;
using testing_support::Process;
using testing_support::XdndSource;

constexpr char kEditor[] = "Tivor Menu Editor";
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
    // The Programs or Files field: 157,35 dialog units in, 122 by 12, below the menu bar.
    int x = editor->rect.left + (157 + 60) * 7 / 4;
    int y = editor->rect.top + 19 + (35 + 6) * 2;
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
    auto tivor = startTivor(kOneRecord);
    auto editor = openEditor();
    ASSERT_TRUE(editor) << errorsOf(1);
    // Tab from the list to the title, then to the program field, whose text is then selected.
    display().xdotool({"key", "Tab", "Tab"});
    ASSERT_TRUE(openEditMenu());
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

}  // namespace
