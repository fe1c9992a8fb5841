// A message box on a real display is a window the window manager frames: it is
// answered with the keys, closed from its frame as Cancel would, and moved by
// its frame it takes clicks where it now stands.
#include "support/journal.h"
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;
using testing_support::SeenWindow;

// One line, Exit Windows, which asks first.
constexpr char kSettings[] =
    "[icon]\nstayput=1\nx=500\ny=380\n[menu]\nrightButton=1\n"
    "[Process]\nMaxIndex=1\nNextID=2\n[Titles]\nTitle1=1,E&xit Windows\n"
    "[Actions]\nExecute1=@ExitWindows\n";

constexpr int kOk = 1;
constexpr int kCancel = 2;

enum class Answer { Return, CloseFromTheFrame, ClickCancelAfterMovingIt };

struct Case {
    const char* name;
    Answer answer;
    int button;       // what the box says was chosen
    bool tivorEnds;   // Exit Windows, agreed to, ends the session and Tivor with it
};

const Case kCases[] = {
    {"ReturnChoosesOkAndTheSessionEnds", Answer::Return, kOk, true},
    {"ClosedFromItsFrameItIsCancelled", Answer::CloseFromTheFrame, kCancel, false},
    {"MovedByItsFrameItTakesClicksWhereItIs", Answer::ClickCancelAfterMovingIt, kCancel, false},
};

class MessageBoxOnDisplay : public OnDisplay, public testing::WithParamInterface<Case> {
protected:
    std::optional<SeenWindow> askToExitWindows() {
        auto icon = display().waitForWindow(kIcon);
        if (!icon || !openDesktopMenu(*icon)) return std::nullopt;
        display().xdotool({"key", "x"});
        auto box = display().waitForWindow("Tivor");
        if (!box || !display().waitForFocus(box->id)) return std::nullopt;
        return box;
    }

    // Moves the box with the window manager and gives where it then stands.
    std::optional<SeenWindow> moveBox(const SeenWindow& box) {
        display().xdotool({"windowmove", std::to_string(box.id), "40", "60"});
        std::optional<SeenWindow> moved;
        eventually([&] {
            moved = display().waitForWindow("Tivor", 0);
            return moved && moved->rect.left != box.rect.left && moved->rect.top != box.rect.top;
        }, 5000);
        pause(300);
        return moved;
    }
};

TEST_P(MessageBoxOnDisplay, IsAnsweredAsAPersonAnswersIt) {
    auto tivor = startTivor(kSettings, {"--journal", work.file("journal.jsonl")});
    auto box = askToExitWindows();
    ASSERT_TRUE(box) << errorsOf(1);
    EXPECT_FALSE(box->overrideRedirect);

    switch (GetParam().answer) {
        case Answer::Return:
            display().xdotool({"key", "Return"});
            break;
        case Answer::CloseFromTheFrame:
            display().xdotool({"key", "alt+F4"});
            break;
        case Answer::ClickCancelAfterMovingIt: {
            auto moved = moveBox(*box);
            ASSERT_TRUE(moved);
            // Cancel is the right one of the two buttons along the bottom.
            display().xdotool({"mousemove", std::to_string(moved->rect.left + moved->rect.width() * 3 / 4),
                               std::to_string(moved->rect.bottom - 24), "click", "1"});
            break;
        }
    }

    EXPECT_TRUE(display().waitUntilGone("Tivor"));
    if (GetParam().tivorEnds)
        EXPECT_EQ(tivor->waitForExit(), std::optional<int>(0)) << errorsOf(1);
    else
        EXPECT_FALSE(tivor->waitForExit(500)) << errorsOf(1);
    auto journal = testing_support::parseJournal(work.read("journal.jsonl"));
    auto answers = testing_support::select(journal, {{"ev", std::string("messagebox")}});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text("text"), "Exit Windows?");
    EXPECT_EQ(answers[0].number("answer"), GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxOnDisplay, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
