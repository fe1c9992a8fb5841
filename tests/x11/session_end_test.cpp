// How Tivor's session on a display ends: closed from its icon's system menu it
// writes down where its held icon stands; when the X server goes away it ends
// quietly, its settings intact.
#include <fstream>
#include <iterator>

#include "support/journal.h"
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

class SessionEnd : public OnDisplay {};

constexpr char kHeldIcon[] = "[icon]\nstayput=1\nx=200\ny=150\n";

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SessionEnd, ClosedFromItsSystemMenuItWritesWhereItsIconStands) {
    auto tivor = startTivor(kHeldIcon, {"--journal", work.file("journal.jsonl")});
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);

    // A click on the icon opens its system menu; C is for Close.
    ASSERT_TRUE(openIconSystemMenu(*icon));
    display().xdotool({"key", "c"});

    ASSERT_EQ(tivor->waitForExit(), std::optional<int>(0)) << errorsOf(1);
    EXPECT_TRUE(display().waitUntilGone(kIcon));
    auto journal = testing_support::parseJournal(work.read("journal.jsonl"));
    auto written = testing_support::select(journal, {{"ev", std::string("profile")}, {"section", std::string("icon")}});
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].text("key"), "x");
    EXPECT_EQ(written[0].text("value"), "200");
    EXPECT_EQ(written[1].text("key"), "y");
    EXPECT_EQ(written[1].text("value"), "150");
    EXPECT_EQ(windows.read("tivor.ini"), kHeldIcon);
}

TEST_F(SessionEnd, WhenTheXServerGoesAwayTivorEndsQuietlyWithItsSettingsIntact) {
    const std::string settings =
        "; written by hand\r\n[icon]\r\nstayput=1\r\nx=200\r\ny=150\r\n[menu]\r\nTimerCycle=100\r\n";
    auto tivor = startTivor(settings);
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);

    display().killServer();

    EXPECT_EQ(tivor->waitForExit(), std::optional<int>(0));
    EXPECT_EQ(errorsOf(1), "");
    EXPECT_EQ(contentOf(windows.file("tivor.ini")), settings);
}

}  // namespace
