#include "platform/channel/channel_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace channel {

namespace {

using Clock = std::chrono::steady_clock;

class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Whoever listens there is this user: a directory only we enter says so
// already, and the kernel's word on the peer says it again.
bool listenerIsUs(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

int millisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the socket is ready for `events`; false when the time is up.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        int left = millisecondsLeft(deadline);
        if (left == 0) return false;
        pollfd ready{fd, events, 0};
        int count = ::poll(&ready, 1, left);
        if (count < 0 && errno == EINTR) continue;
        return count > 0;
    }
}

enum class Connected { Yes, NobodyThere, NoRoom };

// A server whose queue of newcomers is full has not taken them for a while:
// it is asked again every few milliseconds until the time is up.
Connected connectTo(int fd, const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return Connected::Yes;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return Connected::NobodyThere;
        if (millisecondsLeft(deadline) == 0) return Connected::NoRoom;
        ::poll(nullptr, 0, 10);
    }
}

bool sendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        ssize_t count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline)) continue;
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

// The answer line, read until the server closes or the time is up.
bool readAnswer(int fd, Clock::time_point deadline, std::string& line) {
    char block[512];
    for (;;) {
        if (!waitFor(fd, POLLIN, deadline)) return false;
        ssize_t got = ::recv(fd, block, sizeof block, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // A server that answers before it has read us (busy) and closes is
        // reported as a reset once its answer has been read.
        if (got < 0) return !line.empty() && line.back() == '\n';
        if (got == 0) return !line.empty();
        line.append(block, static_cast<std::size_t>(got));
        if (line.size() > 4096) return false;
    }
}

}  // namespace

Asked ask(const std::vector<std::string>& places, const Request& request, int milliseconds) {
    auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (const std::string& place : places) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (place.size() >= sizeof address.sun_path) continue;
        std::memcpy(address.sun_path, place.c_str(), place.size() + 1);
        Socket socket;
        if (socket.fd() < 0) return {Asked::Outcome::Failed, {}, std::strerror(errno)};
        switch (connectTo(socket.fd(), address, deadline)) {
            case Connected::Yes: break;
            // Nobody there (ENOENT), or a socket left behind (ECONNREFUSED).
            case Connected::NobodyThere: continue;
            case Connected::NoRoom: return {Asked::Outcome::Failed, {}, "it does not answer"};
        }
        if (!listenerIsUs(socket.fd())) continue;
        // A server with too much to do answers busy before it has heard us out:
        // what it said counts even when our request could not be sent whole.
        bool sent = sendAll(socket.fd(), encodeRequest(request), deadline) &&
                    ::shutdown(socket.fd(), SHUT_WR) == 0;
        std::string line;
        if (!readAnswer(socket.fd(), deadline, line))
            return {Asked::Outcome::Failed, {}, sent ? "no answer came" : "the request could not be sent"};
        return {Asked::Outcome::Answered, parseAnswer(line), {}};
    }
    return {Asked::Outcome::NotRunning, {}, {}};
}

}  // namespace channel
