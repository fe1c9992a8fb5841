#include "platform/channel/channel_server.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/machine/watched_descriptors.h"

namespace channel {

namespace {

bool addressFor(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Whether a server listens at `path` now.  A server whose queue is full (a
// copy stopped, not killed) listens all the same; asking does not wait.
bool someoneAnswers(const sockaddr_un& address) {
    int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    bool answers = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                   errno == EAGAIN;
    ::close(probe);
    return answers;
}

bool sameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

}  // namespace

std::unique_ptr<ChannelServer> ChannelServer::listen(const std::string& path, Handler handler,
                                                     std::string& error) {
    sockaddr_un address;
    if (!addressFor(path, address)) {
        error = "the channel's path is too long: " + path;
        return nullptr;
    }
    // A socket left by a copy that was killed: nobody answers there any more.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            error = path + " is in the way (not a socket)";
            return nullptr;
        }
        if (someoneAnswers(address)) {
            error = "another copy answers at " + path;
            return nullptr;
        }
        ::unlink(path.c_str());
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, static_cast<int>(kClientsAtOnce)) != 0) {
        error = "cannot listen at " + path + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    struct stat bound {};
    ::stat(path.c_str(), &bound);
    return std::unique_ptr<ChannelServer>(new ChannelServer(path, fd, bound.st_ino, std::move(handler)));
}

ChannelServer::ChannelServer(std::string path, int listening, ino_t inode, Handler handler)
    : path_(std::move(path)), listening_(listening), inode_(inode), handler_(std::move(handler)),
      reserve_(::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
    host::watchDescriptor(listening_, [this] { acceptClients(); });
}

ChannelServer::~ChannelServer() {
    while (!clients_.empty()) letGo(clients_.front().fd);
    host::unwatchDescriptor(listening_);
    ::close(listening_);
    if (reserve_ >= 0) ::close(reserve_);
    // Only our own socket goes: a newer copy may have taken the place since.
    struct stat now {};
    if (::lstat(path_.c_str(), &now) == 0 && now.st_ino == inode_) ::unlink(path_.c_str());
}

void ChannelServer::acceptClients() {
    letGoOfTheSilent();
    for (;;) {
        int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE) && reserve_ >= 0) {
            // No descriptor to take the newcomer with: left waiting, it would
            // keep the socket readable and every wait ending at once.  The one
            // kept in reserve makes room to tell it to come back.
            // (Without a descriptor, accept fails whether or not anyone waits.)
            ::close(reserve_);
            fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            bool someoneWaited = fd >= 0;
            if (someoneWaited) {
                (void)::send(fd, "busy\n", 5, MSG_NOSIGNAL | MSG_DONTWAIT);
                ::close(fd);
            }
            reserve_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (!someoneWaited) return;
            continue;
        }
        if (fd < 0) return;  // none waiting (EAGAIN), or one that went already
        if (!sameUser(fd)) {
            ::close(fd);
            continue;
        }
        if (clients_.size() >= kClientsAtOnce) {
            // The oldest makes way once it has had its chance; before that
            // the newcomer is told to come back.
            if (Clock::now() - clients_.front().since < kGrace) {
                (void)::send(fd, "busy\n", 5, MSG_NOSIGNAL | MSG_DONTWAIT);
                ::close(fd);
                continue;
            }
            this->answer(clients_.front(), encodeAnswer(Answer::Busy));
        }
        clients_.push_back({fd, Clock::now(), {}});
        host::watchDescriptor(fd, [this, fd] { readFrom(fd); });
        // What it has said already is heard now, which frees its place at once.
        readFrom(fd);
    }
}

void ChannelServer::readFrom(int fd) {
    auto found = std::find_if(clients_.begin(), clients_.end(), [&](const Client& c) { return c.fd == fd; });
    if (found == clients_.end()) return;
    Client& client = *found;
    char block[1024];
    for (;;) {
        ssize_t got = ::recv(fd, block, sizeof block, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (got < 0) return letGo(fd);
        if (got == 0) {
            // The client has said all: its request is whole, or never will be.
            ParsedRequest parsed = parseRequest(client.bytes);
            Answer answer = parsed.request ? handler_(*parsed.request) : Answer::Refused;
            return this->answer(client, encodeAnswer(answer, parsed.error));
        }
        client.bytes.append(block, static_cast<size_t>(got));
        if (client.bytes.size() > kLongestRequest)
            return this->answer(client, encodeAnswer(Answer::Refused, "request too long"));
    }
    letGoOfTheSilent();
}

void ChannelServer::answer(Client& client, const std::string& line) {
    // One short line into an empty socket: it fits, or the client is gone.
    (void)::send(client.fd, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    letGo(client.fd);
}

void ChannelServer::letGo(int fd) {
    host::unwatchDescriptor(fd);
    ::close(fd);
    clients_.erase(std::remove_if(clients_.begin(), clients_.end(), [&](const Client& c) { return c.fd == fd; }),
                   clients_.end());
}

void ChannelServer::letGoOfTheSilent() {
    auto now = Clock::now();
    std::vector<int> silent;
    for (const Client& client : clients_)
        if (now - client.since > kPatience) silent.push_back(client.fd);
    const std::string late = encodeAnswer(Answer::Refused, "the request did not come in time");
    for (int fd : silent) {
        auto found = std::find_if(clients_.begin(), clients_.end(), [&](const Client& c) { return c.fd == fd; });
        if (found != clients_.end()) answer(*found, late);
    }
}

}  // namespace channel
