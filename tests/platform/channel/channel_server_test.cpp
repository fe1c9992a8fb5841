// The running copy's end of the session channel, with real sockets: a
// request is answered as the program answers it, and a client that is wrong,
// silent, slow or one of many holds nothing up.
#include "platform/channel/channel_server.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/channel/channel_client.h"
#include "platform/machine/watched_descriptors.h"
#include "support/session.h"

namespace {

using namespace std::chrono_literals;

// What the host's wait does: every watched descriptor that is readable is read.
void serveWatched(std::chrono::milliseconds during) {
    auto until = std::chrono::steady_clock::now() + during;
    while (std::chrono::steady_clock::now() < until) {
        std::vector<pollfd> watched;
        for (int fd : host::watchedDescriptors()) watched.push_back({fd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), 5) <= 0) continue;
        for (const pollfd& fd : watched)
            if (fd.revents) host::descriptorReadable(fd.fd);
    }
}

class ChannelServerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server_ = channel::ChannelServer::listen(place(), [this](const channel::Request& request) {
            heard_.push_back(request);
            return channel::Answer::Taken;
        }, error);
        ASSERT_TRUE(server_) << error;
    }

    std::string place() const { return directory_.file("x11-0"); }

    void serve(std::chrono::milliseconds during = 50ms) { serveWatched(during); }

    // A client of the test's own: connected, maybe with something said.
    int connectClient() {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, place().c_str());
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return fd;
    }

    // Says the bytes, closes its side, and reads the answer while the server works.
    std::string say(const std::string& bytes) {
        int fd = connectClient();
        EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        ::shutdown(fd, SHUT_WR);
        std::string answer = answerTo(fd);
        ::close(fd);
        return answer;
    }

    std::string answerTo(int fd) {
        std::string answer;
        for (int round = 0; round < 40; ++round) {
            serve(25ms);
            char block[256];
            ssize_t got;
            while ((got = ::recv(fd, block, sizeof block, MSG_DONTWAIT)) > 0) answer.append(block, got);
            if (got == 0) break;
        }
        return answer;
    }

    testing_support::TemporaryDirectory directory_;
    std::vector<channel::Request> heard_;
    std::unique_ptr<channel::ChannelServer> server_;
};

TEST_F(ChannelServerTest, ARequestIsHeardAndTaken) {
    channel::Request request{"TivorObjectClass", 1, {}};
    auto asked = std::async(std::launch::async, [&] { return channel::ask({place()}, request); });
    while (asked.wait_for(0ms) != std::future_status::ready) serve(10ms);
    auto result = asked.get();
    ASSERT_EQ(result.outcome, channel::Asked::Outcome::Answered) << result.why;
    EXPECT_EQ(result.answer.answer, channel::Answer::Taken);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].windowClass, "TivorObjectClass");
}

TEST_F(ChannelServerTest, BadRequestsAreRefusedAndNoneIsHeard) {
    EXPECT_EQ(say("hello\n"), "refused not a request\n");
    EXPECT_EQ(say("TVR1 A 1 10\nabc"), "refused request cut short\n");
    EXPECT_EQ(say("TVR1 A 1 0\n" + std::string(10000, 'x')), "refused request too long\n");
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(say("TVR1 A 1 0\n"), "taken\n");
}

TEST_F(ChannelServerTest, SilentClientsHoldNothingUp) {
    // More silent clients than are heard at once: those that come while the
    // others have just come are told to come back.
    std::vector<int> silent;
    for (size_t i = 0; i < channel::ChannelServer::kClientsAtOnce + 3; ++i) {
        silent.push_back(connectClient());
        serve(5ms);
    }
    // One that starts and never finishes.
    int slow = connectClient();
    ::send(slow, "TVR1 A 1 5\nab", 13, MSG_NOSIGNAL);
    serve();
    // Once the oldest have had their moment, they make way.
    std::this_thread::sleep_for(channel::ChannelServer::kGrace);
    EXPECT_EQ(say("TVR1 A 1 0\n"), "taken\n");
    // Past the server's patience the rest are let go.
    std::this_thread::sleep_for(channel::ChannelServer::kPatience + 100ms);
    EXPECT_EQ(say("TVR1 A 2 0\n"), "taken\n");
    silent.push_back(slow);
    for (int fd : silent) {
        std::string said = answerTo(fd);
        EXPECT_TRUE(said == "busy\n" || said == "refused the request did not come in time\n") << said;
        char byte;
        EXPECT_EQ(::recv(fd, &byte, 1, MSG_DONTWAIT), 0) << "still held";
        ::close(fd);
    }
    EXPECT_EQ(heard_.size(), 2u);
}

// Two hundred at once: each is answered, taken or told to come back, none
// hangs, and the server answers as before afterwards.
TEST_F(ChannelServerTest, AFloodIsAnsweredAndLeavesTheServerAsItWas) {
    constexpr int kRequests = 200;
    std::vector<std::future<channel::Asked>> asked;
    for (int i = 0; i < kRequests; ++i)
        asked.push_back(std::async(std::launch::async, [&, i] {
            return channel::ask({place()}, {"A", static_cast<uint32_t>(i), std::string(100, 'x')}, 20000);
        }));
    int taken = 0, busy = 0;
    for (auto& one : asked) {
        while (one.wait_for(0ms) != std::future_status::ready) serve(10ms);
        auto result = one.get();
        ASSERT_EQ(result.outcome, channel::Asked::Outcome::Answered) << result.why;
        taken += result.answer.answer == channel::Answer::Taken;
        busy += result.answer.answer == channel::Answer::Busy;
    }
    EXPECT_EQ(taken + busy, kRequests);
    EXPECT_EQ(heard_.size(), static_cast<size_t>(taken));
    EXPECT_GT(taken, 0);
    EXPECT_EQ(say("TVR1 A 1 0\n"), "taken\n");
}

TEST_F(ChannelServerTest, ASocketNobodyAnswersOnIsTakenOverButALiveOneIsNot) {
    std::string error;
    auto second = channel::ChannelServer::listen(place(), [](const channel::Request&) {
        return channel::Answer::Taken;
    }, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("another copy answers"), std::string::npos) << error;

    // A copy that was killed left its socket behind.
    server_.reset();
    int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, place().c_str());
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    SetUp();
    EXPECT_EQ(say("TVR1 A 1 0\n"), "taken\n");
}

// A copy that was stopped, not killed, with newcomers queued up to the limit:
// a new copy sees someone is there, without waiting for an answer.
TEST_F(ChannelServerTest, AStoppedCopyWithAFullQueueIsSeenAtOnce) {
    server_.reset();
    int stopped = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, place().c_str());
    ASSERT_EQ(::bind(stopped, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(stopped, 0), 0);
    std::vector<int> queued;
    for (int i = 0; i < 16; ++i) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            break;
        }
        queued.push_back(fd);
    }
    auto started = std::async(std::launch::async, [&] {
        std::string error;
        auto server = channel::ChannelServer::listen(place(), [](const channel::Request&) {
            return channel::Answer::Taken;
        }, error);
        return !server && error.find("another copy answers") != std::string::npos;
    });
    ASSERT_EQ(started.wait_for(2s), std::future_status::ready) << "the new copy waits on the stopped one";
    EXPECT_TRUE(started.get());
    for (int fd : queued) ::close(fd);
    ::close(stopped);
}

// With no descriptor left in the process, a newcomer is still answered (busy),
// and the server does not spin on a socket it cannot take anyone from.
TEST_F(ChannelServerTest, WithNoDescriptorLeftANewcomerIsToldToComeBack) {
    // The server in a child of its own, which uses up every descriptor it may
    // have and then serves for a while.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit few{256, 256};
        ::setrlimit(RLIMIT_NOFILE, &few);
        while (::open("/dev/null", O_RDONLY) >= 0) {
        }
        serveWatched(2000ms);
        ::_exit(0);
    }
    std::this_thread::sleep_for(200ms);
    auto result = channel::ask({place()}, {"A", 1, {}}, 3000);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(result.outcome, channel::Asked::Outcome::Answered) << result.why;
    EXPECT_EQ(result.answer.answer, channel::Answer::Busy);
    EXPECT_EQ(say("TVR1 A 1 0\n"), "taken\n");
}

TEST(ChannelClient, WithNoServerNobodyIsRunning) {
    testing_support::TemporaryDirectory directory;
    auto asked = channel::ask({directory.file("x11-0"), directory.file("x11-1")}, {"A", 1, {}});
    EXPECT_EQ(asked.outcome, channel::Asked::Outcome::NotRunning);
}

}  // namespace
