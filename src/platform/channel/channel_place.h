// Where the session's channel lives: a socket in a directory only this user
// can enter ($XDG_RUNTIME_DIR/tivor, else /tmp/tivor-UID), one per session,
// named for the display the running copy shows on.  Anyone who can enter the
// directory is this user; the server checks each client's user all the same.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace channel {

// The names of a session's channel, from its displays as the environment
// gives them ($WAYLAND_DISPLAY, $DISPLAY): "wayland-wayland-0", "x11-0",
// "x11-localhost-10.1".  Empty for a display name that names none.
std::string nameForX11Display(const std::string& display);
std::string nameForWaylandDisplay(const std::string& display);

// The directory the sockets live in, made when missing and checked: ours, a
// directory (no link), entered by no one else.  Nothing, with `error` set,
// when it cannot be had safely.
std::optional<std::string> channelDirectory(std::string& error);

// Where the running copy listens, for a channel name made above.
std::optional<std::string> placeToListen(const std::string& name, std::string& error);

// Where to ask, in order: the Wayland session's channel, then the X display's.
std::vector<std::string> placesToAsk(std::string& error);

}  // namespace channel
