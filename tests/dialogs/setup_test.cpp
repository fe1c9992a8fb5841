// The Setup dialog, from the Options menu: the settings read from tivor.ini
// when it opens, all written back on OK, and followed at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/session.h"

using testing_support::dialogChecked;
using testing_support::dialogSelection;
using testing_support::dialogLines;
using testing_support::dialogRect;
using testing_support::dialogText;
using testing_support::indexOf;
using testing_support::Journal;
using testing_support::JournalEvent;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// The profile writes made after the dialog opened, as "section/key=value".
std::vector<std::string> writesAfterOpening(const Journal& journal) {
    std::vector<std::string> writes;
    int opened = indexOf(journal, {{"ev", "dialog"}, {"op", "open"}, {"name", "Setup"}});
    for (size_t i = static_cast<size_t>(opened) + 1; opened >= 0 && i < journal.size(); ++i)
        if (journal[i].matches({{"ev", "profile"}}))
            writes.push_back(journal[i].text("section") + "/" + journal[i].text("key") + "=" +
                             journal[i].text("value"));
    return writes;
}

}  // namespace

TEST(Setup, OnAnEmptyFileShowsTheDefaultsAndOkWritesAllEighteenKeys) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "");
    auto result = runSession("start\nsys 26\ndlg-dump\ndlg-click 1\n", windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].text("name"), "Setup");
    EXPECT_EQ(dialogText(states[0], 58), "10");
    EXPECT_EQ(dialogText(states[0], 59), "10");
    EXPECT_EQ(dialogText(states[0], 60), "650");
    EXPECT_EQ(dialogText(states[0], 65), "Tivor Desktop Menu");
    for (int id : {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53})
        EXPECT_EQ(dialogChecked(states[0], id), id == 50 ? 1 : 0) << id;
    EXPECT_EQ(dialogLines(states[0], 68),
              (std::vector<std::string>{"(NONE)", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                                        "F9", "F10", "F11", "F12"}));
    EXPECT_EQ(dialogSelection(states[0], 68), 0);

    // The icon is minimized in the first place of the row along the screen's bottom.
    EXPECT_EQ(writesAfterOpening(result.journal),
              (std::vector<std::string>{
                  "icon/caption=Tivor Desktop Menu", "menu/x=10", "menu/y=10",
                  "menu/timerCycle=650", "menu/RightButton=1", "menu/LeftButton=0",
                  "menu/MiddleButton=0", "menu/DoubleClick=0", "icon/HideIcon=0",
                  "icon/StayOnTop=0", "icon/Stayput=0", "icon/x=31", "icon/y=412",
                  "menu/Hotkey=0", "menu/shft=0", "menu/alt=0", "menu/ctrl=0", "menu/esc=0"}));
}

// The dump says where each control stands on the screen, in the script's own
// pixels whatever the scale, and a click there works it: the Ctrl box, which
// sits clear of Shft beside it, is ticked by a click in its middle.
TEST(Setup, TheDumpSaysWhereEachControlStandsAndAClickThereWorksIt) {
    constexpr int kShft = 44, kCtrl = 45;
    std::vector<std::vector<int64_t>> ctrlAtScale;
    for (const char* scale : {"1", "2"}) {
        TemporaryDirectory windows;
        auto result = runSession("start\nsys 26\ndlg-dump\n", windows.path(), {"--scale", scale});
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
        auto states = select(result.journal, {{"ev", "dialog-state"}});
        ASSERT_EQ(states.size(), 1u);
        std::vector<int64_t> shft = dialogRect(states[0], kShft), ctrl = dialogRect(states[0], kCtrl);
        ASSERT_EQ(ctrl.size(), 4u);
        ASSERT_EQ(shft.size(), 4u);
        // 23 by 12 dialog units, two pixels each way; Ctrl 24 units right of Shft.
        EXPECT_EQ(ctrl[2] - ctrl[0], 46) << scale;
        EXPECT_EQ(ctrl[3] - ctrl[1], 24) << scale;
        EXPECT_EQ(ctrl[0] - shft[0], 48) << scale;
        EXPECT_EQ(ctrl[1], shft[1]) << scale;
        EXPECT_LE(shft[2], ctrl[0]) << scale;
        ctrlAtScale.push_back(ctrl);
    }
    EXPECT_EQ(ctrlAtScale[0], ctrlAtScale[1]);

    const std::vector<int64_t>& ctrl = ctrlAtScale[1];
    std::string middle =
        std::to_string((ctrl[0] + ctrl[2]) / 2) + " " + std::to_string((ctrl[1] + ctrl[3]) / 2);
    TemporaryDirectory windows;
    auto result = runSession("start\nsys 26\nclick LBUTTON " + middle + "\ndlg-dump\n", windows.path(),
                             {"--scale", "2"});
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogChecked(states[0], kCtrl), 1);
    EXPECT_EQ(dialogChecked(states[0], kShft), 0);
}

// OK applies the settings at once: the caption and the timer.
TEST(Setup, OkAppliesTheNewSettingsAtOnce) {
    TemporaryDirectory windows;
    auto result = runSession("start\nsys 26\ndlg-text 65 My Menu\ndlg-text 60 200\ndlg-click 1\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    int opened = indexOf(result.journal, {{"ev", "dialog"}, {"op", "open"}, {"name", "Setup"}});
    ASSERT_GE(opened, 0);
    EXPECT_GT(indexOf(result.journal, {{"ev", "window"}, {"op", "text"}, {"text", "My Menu"}}, opened),
              opened);
    EXPECT_GT(indexOf(result.journal, {{"ev", "timer"}, {"op", "set"}, {"ms", 200}}, opened), opened);
}

namespace {

struct HotKeyCase {
    const char* name;
    const char* stored;  // the "Hotkey" line, or "" for none
    const char* then;    // script lines before OK
    int64_t selected;    // the line selected when the dialog opens
    const char* written;
};

void PrintTo(const HotKeyCase& c, std::ostream* os) { *os << c.name; }

class SetupHotKey : public testing::TestWithParam<HotKeyCase> {};

}  // namespace

TEST_P(SetupHotKey, IsShownAsAFunctionKeyAndStoredAsItsCode) {
    const HotKeyCase& c = GetParam();
    TemporaryDirectory windows;
    windows.write("tivor.ini", std::string("[menu]\n") + c.stored + "\n");
    auto result = runSession(std::string("start\nsys 26\ndlg-dump\n") + c.then + "dlg-click 1\n",
                             windows.path());
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogSelection(states[0], 68), c.selected);
    auto writes = writesAfterOpening(result.journal);
    EXPECT_NE(std::find(writes.begin(), writes.end(), std::string("menu/Hotkey=") + c.written),
              writes.end());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupHotKey,
    testing::Values(HotKeyCase{"F10Stored", "Hotkey=121", "", 10, "121"},
                    HotKeyCase{"F1Stored", "hotkey=112", "", 1, "112"},
                    HotKeyCase{"F12Stored", "Hotkey=123", "", 12, "123"},
                    HotKeyCase{"ALetterShowsNone", "Hotkey=65", "", 0, "0"},
                    HotKeyCase{"NegativeShowsNone", "Hotkey=-5", "", 0, "0"},
                    HotKeyCase{"NoneStored", "", "", 0, "0"},
                    HotKeyCase{"F1Picked", "", "dlg-select 68 1\n", 0, "112"},
                    HotKeyCase{"NonePicked", "Hotkey=116", "dlg-select 68 0\n", 5, "0"}),
    [](const testing::TestParamInfo<HotKeyCase>& info) { return info.param.name; });

// Numbers that are not unsigned decimal numbers are taken as 0; above 32767 they are written negative.
TEST(Setup, NumbersAreReadUnsignedAndWrittenSigned) {
    TemporaryDirectory windows;
    auto result = runSession("start\nsys 26\ndlg-text 58 -3\ndlg-text 59 4x\ndlg-text 60 40000\n"
                             "dlg-click 1\n",
                             windows.path());
    auto writes = writesAfterOpening(result.journal);
    for (const char* wanted : {"menu/x=0", "menu/y=0", "menu/timerCycle=-25536"})
        EXPECT_NE(std::find(writes.begin(), writes.end(), wanted), writes.end()) << wanted;
}

// Cancel writes nothing, yet opening the dialog loaded the settings: with no
// right-button key, Setup's own default (on) now holds.
TEST(Setup, CancelWritesNothingButTheButtonsFollowWhatTheDialogLoaded) {
    TemporaryDirectory windows;
    const std::string ini = "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Item\n[Actions]\nExecute1=x\n";
    windows.write("tivor.ini", ini);
    auto result = runSession("start\nclick RBUTTON 38 440\nsys 26\ndlg-click 2\n"
                             "wait 600\nclick RBUTTON 38 440\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_TRUE(writesAfterOpening(result.journal).empty());
    EXPECT_EQ(windows.read("tivor.ini"), ini);
    int ended = indexOf(result.journal, {{"ev", "dialog"}, {"op", "end"}, {"name", "Setup"}});
    ASSERT_GE(ended, 0);
    EXPECT_GT(indexOf(result.journal, {{"ev", "menu"}}), ended)
        << "the right button opens the menu only since the dialog was opened";
}
