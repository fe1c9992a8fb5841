// Tivor on a real X display: a fresh Xvfb with a window manager for each test,
// a Windows directory holding the test's tivor.ini, and the real tvr started
// on them as a person starts it.  Skipped only where Xvfb cannot run.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/journal.h"
#include "support/session.h"
#include "support/x_display.h"

namespace testing_support {

class OnDisplay : public testing::Test {
protected:
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;
    // The window names a person would see: the icon's caption, and our menus'.
    static constexpr char kIcon[] = "Tivor Desktop Menu";
    static constexpr char kMenu[] = "Tivor menu";

    // Without `windowManager` the display is bare, as when no desktop runs.
    explicit OnDisplay(bool windowManager = true, int width = kScreenWidth, int height = kScreenHeight)
        : windowManager_(windowManager), width_(width), height_(height) {}

    void SetUp() override {
        display_ = std::make_unique<VirtualDisplay>(width_, height_, windowManager_);
        if (!display_->serverFailure().empty())
            GTEST_SKIP() << "no X server for this test: " << display_->serverFailure();
        ASSERT_EQ(display_->windowManagerFailure(), "");
    }

    VirtualDisplay& display() { return *display_; }

    // Starts tvr on the display with this tivor.ini, any further arguments and
    // any further environment entries ("NAME=value").
    std::unique_ptr<Process> startTivor(const std::string& tivorIni,
                                        const std::vector<std::string>& arguments = {},
                                        const std::vector<std::string>& environment = {}) {
        windows.write("tivor.ini", tivorIni);
        std::vector<std::string> command{TVR_BINARY};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<std::string> entries{"DISPLAY=" + display_->name(), "TIVOR_WINDIR=" + windows.path()};
        // The usual scale unless the test asks for another, whatever the environment says.
        bool scaleGiven = false;
        for (const auto& entry : environment) scaleGiven = scaleGiven || entry.rfind("TIVOR_SCALE=", 0) == 0;
        if (!scaleGiven) entries.push_back("TIVOR_SCALE=1");
        entries.insert(entries.end(), environment.begin(), environment.end());
        return std::make_unique<Process>(command, entries,
                                         work.file("tvr-" + std::to_string(++started_) + ".err"));
    }

    // A left click on the icon opens its system menu; true once the menu is up
    // and ready for keys.
    bool openIconSystemMenu(const SeenWindow& icon) { return clickIconForMenu(icon, "1"); }
    // A right click on the icon opens the desktop menu (with rightButton=1).
    bool openDesktopMenu(const SeenWindow& icon) { return clickIconForMenu(icon, "3"); }

    // Clicks the middle of the icon's picture, where it is never transparent.
    bool clickIconForMenu(const SeenWindow& icon, const std::string& button) {
        display().xdotool({"mousemove", std::to_string(icon.rect.left + icon.rect.width() / 2),
                           std::to_string(icon.rect.top + 16), "click", button});
        return display().waitForWindow(kMenu) && display().waitUntilKeyboardHeld();
    }

    // Ctrl held for a few of Tivor's polls with another program's window
    // active, then F5 tapped between two of them: the menu, once it is up.
    std::optional<SeenWindow> pressHotKeyOverAnotherProgram() {
        display().openOtherWindow("Another program", {300, 150, 600, 350});
        auto other = display().waitForWindow("Another program");
        if (!other) return std::nullopt;
        display().xdotool({"windowactivate", "--sync", std::to_string(other->id)});
        display().xdotool({"mousemove", "400", "200"});
        display().xdotool({"keydown", "ctrl"});
        pause(700);
        display().xdotool({"key", "F5"});
        auto menu = display().waitForWindow(kMenu);
        display().xdotool({"keyup", "ctrl"});
        return menu;
    }

    std::string errorsOf(int copy) { return work.read("tvr-" + std::to_string(copy) + ".err"); }

    // The journal tvr has written so far into this file of `work`: the line it
    // may be writing at this moment is left for the next look.
    Journal journalSoFar(const std::string& name) {
        std::string text = work.read(name);
        return parseJournal(text.substr(0, text.rfind('\n') + 1));
    }

    // Whether the condition holds within the time, looked at every 20 ms.
    template <typename Condition>
    static bool eventually(Condition condition, int milliseconds = 15000) {
        for (int waited = 0;; waited += 20) {
            if (condition()) return true;
            if (waited >= milliseconds) return false;
            pause(20);
        }
    }

    // Whether the file appears within the time.
    static bool appears(const std::string& path, int milliseconds = 15000) {
        return eventually([&] { return std::filesystem::exists(path); }, milliseconds);
    }

    static void pause(int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    TemporaryDirectory windows;  // TIVOR_WINDIR
    TemporaryDirectory work;     // where the menu's programs run, and tvr's standard error

private:
    bool windowManager_;
    int width_, height_;
    std::unique_ptr<VirtualDisplay> display_;
    int started_ = 0;
};

}  // namespace testing_support
