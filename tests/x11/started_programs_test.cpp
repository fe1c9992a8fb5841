// A program Tivor starts on the desktop gets the standard input, output and
// error and nothing else of Tivor's: no file Tivor or its own parent left open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/x11/programs/children.h"
#include "support/session.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

TEST(StartedPrograms, GetNoneOfOurFiles) {
    testing_support::TemporaryDirectory work;
    // A file of ours that is not marked close-on-exec, as a journal stream is
    // not; numbered high, out of the way of what the shell opens for itself.
    int opened = open("/dev/null", O_RDONLY);
    int ours = fcntl(opened, F_DUPFD, 100);
    close(opened);
    ASSERT_GE(ours, 100);

    x11::Children children;
    host::ProgramLaunch launch;
    launch.program = "sh";  // the program a menu line names, started without a shell of ours
    launch.arguments = {"-c", "ls /proc/$$/fd > " + work.file("listing") + " && mv " +
                                  work.file("listing") + " " + work.file("files")};
    EXPECT_GT(children.start(launch), 32);
    for (int waited = 0; waited < 10000 && !std::filesystem::exists(work.file("files")); waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    children.reap();
    auto files = lines(work.read("files"));
    for (const char* standard : {"0", "1", "2"})
        EXPECT_EQ(std::count(files.begin(), files.end(), standard), 1) << standard;
    EXPECT_EQ(std::count(files.begin(), files.end(), std::to_string(ours)), 0);
    close(ours);
}

}  // namespace
