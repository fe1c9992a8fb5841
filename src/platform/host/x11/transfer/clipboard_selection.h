// The clipboard every program on the display shares: the CLIPBOARD selection.
// Text we put there is held by a window of ours and handed out on request, as
// UTF-8 or Latin-1; text someone else holds is asked for and waited on briefly,
// and taken in pieces when it comes so.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/host/x11/connection.h"

namespace x11 {

// Text larger than this is not offered (we send nothing in pieces), and text
// read from others, whole or in pieces, is cut at the other limit.
constexpr std::size_t kClipboardMostOffered = 256 * 1024;
constexpr std::size_t kClipboardMostRead = 64 * 1024;

class ClipboardSelection {
public:
    explicit ClipboardSelection(const Connection& connection);
    ~ClipboardSelection();
    ClipboardSelection(const ClipboardSelection&) = delete;
    ClipboardSelection& operator=(const ClipboardSelection&) = delete;

    // Our 8-bit text (UTF-8 when it is valid UTF-8, else Windows-1252) as the
    // clipboard's; "" gives the clipboard up.
    void setText(const std::string& text);
    // The clipboard's text as our bytes (UTF-8 kept as it is); "" when it is
    // empty, no one holds it or the holder does not answer within a second.
    std::string text();
    // Whether there is text we hold, or someone else holds the clipboard (what
    // they hold is not asked for).
    bool mayHoldText();

    // Someone asks for what we hold; false when the request is not ours.
    bool answer(const XSelectionRequestEvent& request);
    // Someone else took the clipboard.
    void cleared(const XSelectionClearEvent& event);

private:
    std::optional<std::string> converted(Atom target, Atom& type) const;
    // An answer, none (the holder has no such form), or the holder gone quiet.
    struct Answer {
        std::optional<std::string> text;
        bool quiet = false;
    };
    Answer ask(Atom target, Atom& type);
    bool waitFor(int type, XEvent& event, std::chrono::steady_clock::time_point until);
    std::optional<std::size_t> takeProperty(Atom& type, std::string& bytes, std::size_t room);

    const Connection& connection_;
    ::Display* display_;
    Window window_;
    Atom clipboard_, targets_, text_, incr_, property_;
    std::optional<std::string> held_;
};

}  // namespace x11
