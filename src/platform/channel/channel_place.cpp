/*
 * Works out where the session channel's sockets live: a directory only this user can enter,
 * $XDG_RUNTIME_DIR/tivor or else /tmp/tivor-UID, holding one socket per display name. The
 * listening end gets one path from placeToListen, the asking end a Wayland path, then an X11 one,
 * from placesToAsk; both make and check the directory on every call.
 */
#include "platform/channel/channel_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace channel {

namespace {

// Names a socket may take: letters, digits, '.', '-' and '_'; anything else
// becomes '_', and a name is cut at 64 characters.
std::string safeName(std::string_view text) {
    std::string name;
    // The cut comes first, so a prefix such as "x11-" counts toward the 64.
    for (char c : text.substr(0, 64)) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name;
}

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A directory that only we own and enter; made when it is not there.
bool privateDirectory(const std::string& path, std::string& error) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // lstat does not follow links, so a symbolic link in the directory's place fails the test
    // below, and an existing directory open to group or others is refused, not repaired.
    if (::lstat(path.c_str(), &info) != 0) {
        error = "cannot look at " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        error = path + " is not a directory that only this user can enter";
        return false;
    }
    return true;
}

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

// "[host]:number[.screen]", as Xlib reads DISPLAY; "unix" and no host are this machine.
std::string nameForX11Display(const std::string& display) {
    // ":0" gives "x11-0", "unix:1.2" gives "x11-1.2", "remote:10" gives "x11-remote-10"; no colon,
    // or a display or screen that is not all digits as in ":0.", gives an empty name.
    std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return {};
    std::string host = display.substr(0, colon);
    std::string rest = display.substr(colon + 1);
    std::string number = rest.substr(0, rest.find('.'));
    std::string screen = rest.find('.') == std::string::npos ? "0" : rest.substr(rest.find('.') + 1);
    if (!allDigits(number) || !allDigits(screen)) return {};
    if (host == "unix") host.clear();
    std::string name = "x11-" + (host.empty() ? "" : host + "-") + number;
    if (screen != "0") name += "." + screen;
    return safeName(name);
}

std::string nameForWaylandDisplay(const std::string& display) {
    if (display.empty()) return {};
    // An absolute socket path names the same compositor as its last part.
    std::string name = display.substr(display.rfind('/') + 1);
    return name.empty() ? std::string() : safeName("wayland-" + name);
}

std::optional<std::string> channelDirectory(std::string& error) {
    std::string base;
    // A relative XDG_RUNTIME_DIR is ignored; only the tivor directory made inside it is checked.
    if (const char* runtime = variable("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
        base = runtime;
    } else {
        // No runtime directory: one of our own in /tmp, checked as strictly.
        base = "/tmp/tivor-" + std::to_string(::geteuid());
        if (!privateDirectory(base, error)) return std::nullopt;
        return base;
    }
    std::string directory = base + "/tivor";
    if (!privateDirectory(directory, error)) return std::nullopt;
    return directory;
}

std::optional<std::string> placeToListen(const std::string& name, std::string& error) {
    if (name.empty()) {
        error = "the display has no name a channel can take";
        return std::nullopt;
    }
    auto directory = channelDirectory(error);
    if (!directory) return std::nullopt;
    return *directory + "/" + name;
}

std::vector<std::string> placesToAsk(std::string& error) {
    std::vector<std::string> names;
    // Wayland comes first, and ask stops at the first place where a program of this user listens;
    // empty names are dropped, and a failed directory leaves no places, which ask reports as not
    // running.
    if (const char* wayland = variable("WAYLAND_DISPLAY")) names.push_back(nameForWaylandDisplay(wayland));
    if (const char* x11 = variable("DISPLAY")) names.push_back(nameForX11Display(x11));
    std::vector<std::string> places;
    auto directory = channelDirectory(error);
    if (!directory) return places;
    for (const std::string& name : names)
        if (!name.empty()) places.push_back(*directory + "/" + name);
    return places;
}

}  // namespace channel
