// The icon dragged with the mouse on a real display: put down where the person
// lets go, or, held in place by stay-put, back where it stands.
#include "support/journal.h"
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

struct Case {
    const char* name;
    const char* settings;
    bool staysWhereItIsPut;
};

const Case kCases[] = {
    {"FreeToMove", "[icon]\nstayput=0\n", true},
    {"HeldInPlace", "[icon]\nstayput=1\nx=100\ny=100\n", false},
};

class IconDragging : public OnDisplay, public testing::WithParamInterface<Case> {};

TEST_P(IconDragging, GoesWhereItsSettingSays) {
    auto tivor = startTivor(GetParam().settings, {"--journal", work.file("journal.jsonl")});
    auto before = display().waitForWindow(kIcon);
    ASSERT_TRUE(before) << errorsOf(1);
    // Tivor places its icon each time it is told the icon moved.
    auto placements = [&] {
        auto journal = journalSoFar("journal.jsonl");
        return testing_support::select(journal, {{"ev", std::string("window")}, {"op", std::string("pos")}}).size();
    };
    size_t placedBefore = placements();

    int x = before->rect.left + before->rect.width() / 2, y = before->rect.top + 16;
    // One quick gesture, the moves arriving together with the press.
    display().xdotool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1",
                       "mousemove", std::to_string(x + 60), std::to_string(y - 60), "mousemove",
                       std::to_string(x + 150), std::to_string(y - 120), "mouseup", "1"});

    gdi::Rect expected = GetParam().staysWhereItIsPut ? before->rect.movedBy(150, -120) : before->rect;
    auto isThere = [&] {
        auto now = display().waitForWindow(kIcon, 0);
        return now && now->rect.left == expected.left && now->rect.top == expected.top;
    };
    EXPECT_TRUE(eventually(isThere, 5000));
    // A held icon springs back at once, and stays.
    pause(500);
    EXPECT_TRUE(isThere());
    EXPECT_GT(placements(), placedBefore);
    // Dragging is not clicking: no system menu opened.
    EXPECT_TRUE(display().windowsNamed(kMenu).empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, IconDragging, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
