// Where the session channel lives: named for the display, in a directory
// that is this user's alone.
#include "platform/channel/channel_place.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "support/session.h"

namespace {

// An X11 display string and the channel name expected for it; an empty channel name means the form
// is rejected.
struct Name {
    const char* display;
    const char* channel;
};

class X11ChannelName : public testing::TestWithParam<Name> {};

// ":0", ":0.0" and "unix:0" all give "x11-0", so screen 0 and a "unix" host are dropped; a
// non-zero screen is kept (":1.1"); other hosts are kept with '/' and ':' turned into '_';
// malformed forms give "".
TEST_P(X11ChannelName, NamesTheDisplayOnce) {
    EXPECT_EQ(channel::nameForX11Display(GetParam().display), GetParam().channel);
}

// The forms Xlib takes for one display are one channel.
INSTANTIATE_TEST_SUITE_P(
    Cases, X11ChannelName,
    testing::Values(Name{":0", "x11-0"}, Name{":0.0", "x11-0"}, Name{"unix:0", "x11-0"},
                    Name{":1.1", "x11-1.1"}, Name{"localhost:10.0", "x11-localhost-10"},
                    Name{"host/unix:3", "x11-host_unix-3"}, Name{"", ""}, Name{"0", ""},
                    Name{":x", ""}, Name{":0.y", ""}, Name{"::1:5", "x11-__1-5"}));

// Only the last path component is used, with "wayland-" put in front; a path ending in '/' has no
// such component and gives "".
TEST(WaylandChannelName, TheSocketsLastPart) {
    EXPECT_EQ(channel::nameForWaylandDisplay("wayland-0"), "wayland-wayland-0");
    EXPECT_EQ(channel::nameForWaylandDisplay("/run/user/1000/wayland-1"), "wayland-wayland-1");
    EXPECT_EQ(channel::nameForWaylandDisplay(""), "");
    EXPECT_EQ(channel::nameForWaylandDisplay("/run/"), "");
}

// The environment a test changes, given back as it was.
class ChannelDirectory : public testing::Test {
protected:
    // Saves the variables that are set, then points XDG_RUNTIME_DIR at a fresh temporary directory
    // so the channel directory is made inside it.
    void SetUp() override {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) before_[name] = value;
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    // A variable that was absent before the test is unset again; any other is set back to its
    // saved value.
    void TearDown() override {
        for (const char* name : kNames) {
            auto found = before_.find(name);
            if (found == before_.end())
                unsetenv(name);
            else
                setenv(name, found->second.c_str(), 1);
        }
    }

    static constexpr const char* kNames[] = {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "DISPLAY"};
    testing_support::TemporaryDirectory runtime;
    std::map<std::string, std::string> before_;
};

// channelDirectory creates "tivor" under XDG_RUNTIME_DIR with permissions 0700.
TEST_F(ChannelDirectory, IsMadeForThisUserAlone) {
    std::string error;
    auto directory = channel::channelDirectory(error);
    ASSERT_TRUE(directory) << error;
    EXPECT_EQ(*directory, runtime.path() + "/tivor");
    struct stat info {};
    ASSERT_EQ(stat(directory->c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// An existing directory that others can enter (0755) is refused with an error about "only this
// user"; a link to a private 0700 directory is refused as well, so the check does not go through
// the link.
TEST_F(ChannelDirectory, OneOthersCanEnterOrALinkIsRefused) {
    std::string error;
    std::filesystem::create_directory(runtime.file("tivor"));
    chmod(runtime.file("tivor").c_str(), 0755);
    EXPECT_FALSE(channel::channelDirectory(error));
    EXPECT_NE(error.find("only this user"), std::string::npos) << error;

    std::filesystem::remove(runtime.file("tivor"));
    std::filesystem::create_directory(runtime.file("elsewhere"));
    chmod(runtime.file("elsewhere").c_str(), 0700);
    std::filesystem::create_directory_symlink(runtime.file("elsewhere"), runtime.file("tivor"));
    EXPECT_FALSE(channel::channelDirectory(error));
}

// The Wayland place comes first and the X11 one second; with neither variable set there is nothing
// to ask.
TEST_F(ChannelDirectory, AskedAtTheWaylandSessionsThenTheDisplays) {
    setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    setenv("DISPLAY", ":3", 1);
    std::string error;
    auto places = channel::placesToAsk(error);
    EXPECT_EQ(places, (std::vector<std::string>{runtime.path() + "/tivor/wayland-wayland-1",
                                                runtime.path() + "/tivor/x11-3"}));
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    EXPECT_TRUE(channel::placesToAsk(error).empty());
}

}  // namespace
