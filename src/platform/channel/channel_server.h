// The running program's end of the session channel: a socket other processes
// of this user connect to, one request each.  Everything is read without
// waiting, when the host's wait finds a socket readable (the descriptors are
// watched: machine/watched_descriptors.h), so a client that says nothing, says
// too much or says it slowly holds nothing up: a few are heard at once; when
// that many are waiting, the oldest makes way for a newcomer once it has had
// a moment, and until then newcomers are answered busy; a client still
// silent after two seconds is let go at the next wake-up.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/channel/request.h"

namespace channel {

class ChannelServer {
public:
    // What becomes of a request: the answer the client is sent.
    using Handler = std::function<Answer(const Request&)>;

    // Listens at `path`, taking the place of a socket nobody answers on any
    // more; null with `error` set when it cannot.
    static std::unique_ptr<ChannelServer> listen(const std::string& path, Handler handler,
                                                 std::string& error);
    ~ChannelServer();
    ChannelServer(const ChannelServer&) = delete;
    ChannelServer& operator=(const ChannelServer&) = delete;

    const std::string& path() const { return path_; }

    static constexpr std::size_t kClientsAtOnce = 8;
    static constexpr std::chrono::milliseconds kGrace{100};
    static constexpr std::chrono::milliseconds kPatience{2000};

private:
    using Clock = std::chrono::steady_clock;
    struct Client {
        int fd;
        Clock::time_point since;
        std::string bytes;
    };

    ChannelServer(std::string path, int listening, ino_t inode, Handler handler);
    void acceptClients();
    void readFrom(int fd);
    void answer(Client& client, const std::string& line);
    void letGo(int fd);
    void letGoOfTheSilent();

    std::string path_;
    int listening_;
    ino_t inode_;
    Handler handler_;
    std::vector<Client> clients_;
    // A descriptor held back for the moment the process has no other left.
    int reserve_;
};

}  // namespace channel
