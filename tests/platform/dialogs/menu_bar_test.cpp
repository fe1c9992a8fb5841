// A dialog whose template names a menu gets a menu bar: a click on a title, or
// Alt and its letter, drops its pop-up down, and a choice reaches the dialog as
// WM_COMMAND with the item's id.
#include <gtest/gtest.h>

#include "dialog_test_program.h"
#include "platform/res/program_resources.h"
#include "support/session.h"

using testing_support::Journal;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

struct BarCase {
    const char* name;
    std::string script;
    WPARAM command;        // the command the dialog got from the menu, 0: none
    std::string firstItem;  // of the pop-up that dropped down
};

class MenuBar : public testing::TestWithParam<BarCase> {};

TEST_P(MenuBar, DropsDownAndCommands) {
    TemporaryDirectory windows;
    const res::DialogTemplate* editor = res::findDialog("MenuEditor");
    ASSERT_NE(editor, nullptr);
    Journal journal = dialog_test::runDialog(*editor, GetParam().script, windows.path());
    auto menus = select(journal, {{"ev", std::string("menu")}});
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_FALSE(menus[0].menuItems().empty());
    EXPECT_EQ(menus[0].menuItems()[0].text, GetParam().firstItem);
    // The pop-up drops down from the bar, below the dialog's caption.
    EXPECT_EQ(menus[0].number("y"), dialog_test::record().window.top + 1 + 19 + 19);
    std::vector<WPARAM> fromMenu;
    for (const auto& command : dialog_test::record().commands)
        if (command.control == 0) fromMenu.push_back(command.id);
    if (GetParam().command)
        EXPECT_EQ(fromMenu, std::vector<WPARAM>{GetParam().command});
    else
        EXPECT_TRUE(fromMenu.empty());
}

// The bar of "MenuEditor" sits under the caption: "&File" from x 0, "&Edit"
// after it, and "&Help" at the right end.  The dialog, too big to stand where its
// template says, is kept on the screen at 70,112, its bar from y 132 to 150.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, MenuBar,
    testing::Values(BarCase{"AClickOnATitle", "click LBUTTON 131 140\nchoose Copy\n", 31, "Cu&t\tShift+Del"},
                    BarCase{"AltAndTheTitlesLetter", "down MENU\nkey F\nup MENU\nchoose Save Entry\n", 28,
                            "&Browse"},
                    BarCase{"TheHelpTitleAtTheRightEnd", "click LBUTTON 600 140\nchoose Keyboard\n", 902,
                            "&Index\tF1"},
                    BarCase{"DismissedWithoutAChoice", "click LBUTTON 131 140\nkey ESCAPE\n", 0,
                            "Cu&t\tShift+Del"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
