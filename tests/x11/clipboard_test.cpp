// Copy and paste with other programs through the display's CLIPBOARD selection:
// text another program (xclip) holds is what we read, and text we put there is
// what it reads, in UTF-8 or Latin-1 as it asks.
// gtest first: Xlib's macros (None, Bool) would clash with its names.
#include "x11/on_display.h"

#include <X11/Xlib.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/host/x11/transfer/clipboard_selection.h"
#include "platform/host/x11/connection.h"

namespace {

using testing_support::OnDisplay;
using testing_support::Process;

class X11Clipboard : public OnDisplay {
protected:
    void SetUp() override {
        OnDisplay::SetUp();
        if (IsSkipped()) return;
        std::string error;
        connection_ = x11::Connection::open(display().name(), error);
        ASSERT_TRUE(connection_) << error;
        clipboard_ = std::make_unique<x11::ClipboardSelection>(*connection_);
    }

    void TearDown() override {
        clipboard_.reset();
        connection_.reset();
    }

    // Hands the events that came to the clipboard, as the host's event table does.
    void handleEvents() {
        ::Display* x = connection_->display();
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == SelectionRequest) clipboard_->answer(event.xselectionrequest);
            if (event.type == SelectionClear) clipboard_->cleared(event.xselectionclear);
        }
    }

    // Another program copies these bytes, offered as `target`.
    void otherProgramCopies(const std::string& bytes, const std::string& target) {
        work.write("copied", bytes);
        Atom clipboard = XInternAtom(connection_->display(), "CLIPBOARD", False);
        Window before = XGetSelectionOwner(connection_->display(), clipboard);
        Process xclip({"xclip", "-selection", "clipboard", "-t", target, "-i", work.file("copied")},
                      {"DISPLAY=" + display().name()});
        ASSERT_TRUE(xclip.started());
        ASSERT_EQ(xclip.waitForExit(), 0);
        // xclip's parent ends before the child that serves the text has taken
        // the selection; until then whoever held it before (maybe we) still does.
        ASSERT_TRUE(eventually([&] {
            handleEvents();
            Window owner = XGetSelectionOwner(connection_->display(), clipboard);
            return owner != None && owner != before;
        }));
    }

    // What another program pastes, asking for `target`.
    std::string otherProgramPastes(const std::string& target) {
        Process xclip({"sh", "-c", "exec xclip -selection clipboard -t " + target + " -o > " + work.file("pasted")},
                      {"DISPLAY=" + display().name()});
        EXPECT_TRUE(eventually([&] {
            handleEvents();
            return xclip.waitForExit(0).has_value();
        }));
        return work.read("pasted");
    }

    std::unique_ptr<x11::Connection> connection_;
    std::unique_ptr<x11::ClipboardSelection> clipboard_;
};

struct Copied {
    const char* name;
    std::string ours;       // our 8-bit text
    std::string asUtf8;     // what a program asking for UTF8_STRING pastes
    std::string asLatin1;   // and for STRING
};

void PrintTo(const Copied& c, std::ostream* out) { *out << c.name; }

const Copied kCopied[] = {
    {"Ascii", "Notepad", "Notepad", "Notepad"},
    {"Utf8KeptAsItIs", "caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac", "caf\xe9 ?"},
    {"Windows1252ByteAsUtf8", "caf\xe9 \x80", "caf\xc3\xa9 \xe2\x82\xac", "caf\xe9 ?"},
    {"LinesKept", "one\r\ntwo", "one\r\ntwo", "one\r\ntwo"},
    {"CyrillicAndCjkWhole", "\xd0\x96\xd1\x83\xd0\xba \xe6\x97\xa5\xe6\x9c\xac",
     "\xd0\x96\xd1\x83\xd0\xba \xe6\x97\xa5\xe6\x9c\xac", "??? ??"},
};

class X11TextWeCopy : public X11Clipboard, public testing::WithParamInterface<Copied> {};

TEST_P(X11TextWeCopy, IsWhatOtherProgramsPaste) {
    clipboard_->setText(GetParam().ours);
    EXPECT_EQ(otherProgramPastes("UTF8_STRING"), GetParam().asUtf8);
    EXPECT_EQ(otherProgramPastes("STRING"), GetParam().asLatin1);
    EXPECT_EQ(otherProgramPastes("TEXT"), GetParam().asUtf8);
    EXPECT_EQ(clipboard_->text(), GetParam().ours);
}

INSTANTIATE_TEST_SUITE_P(Texts, X11TextWeCopy, testing::ValuesIn(kCopied),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(X11Clipboard, WeOfferTextInTheUsualForms) {
    clipboard_->setText("x");
    std::string targets = otherProgramPastes("TARGETS");
    for (const char* target : {"TARGETS", "UTF8_STRING", "STRING", "TEXT"})
        EXPECT_NE(targets.find(target), std::string::npos) << targets;
    EXPECT_EQ(otherProgramPastes("image/png"), "");
}

struct Pasted {
    const char* name;
    std::string theirs;
    const char* target;  // what they offer
    std::string ours;
};

void PrintTo(const Pasted& c, std::ostream* out) { *out << c.name; }

// The first `length` bytes of lines that count up.
std::string countingLines(std::size_t length) {
    std::string text;
    for (int line = 0; text.size() < length; ++line) text += std::to_string(line) + "\n";
    text.resize(length);
    return text;
}

const Pasted kPasted[] = {
    {"Utf8", "h\xc3\xa9llo w\xc3\xb6rld", "UTF8_STRING", "h\xc3\xa9llo w\xc3\xb6rld"},
    {"CyrillicAndCjk", "\xd0\x96\xd1\x83\xd0\xba \xe6\x97\xa5\xe6\x9c\xac", "UTF8_STRING",
     "\xd0\x96\xd1\x83\xd0\xba \xe6\x97\xa5\xe6\x9c\xac"},
    {"Latin1OnlyBecomesUtf8", "caf\xe9", "STRING", "caf\xc3\xa9"},
    {"ImageOnlyIsNoText", "\x89PNG", "image/png", ""},
    // More than one request can carry comes in pieces; we keep what our limit allows.
    {"HandedOverInPiecesCutAtOurLimit", countingLines(5 << 20), "UTF8_STRING",
     countingLines(x11::kClipboardMostRead)},
};

class X11TextOthersCopy : public X11Clipboard, public testing::WithParamInterface<Pasted> {};

TEST_P(X11TextOthersCopy, IsWhatWePaste) {
    otherProgramCopies(GetParam().theirs, GetParam().target);
    EXPECT_EQ(clipboard_->text(), GetParam().ours);
}

INSTANTIATE_TEST_SUITE_P(Texts, X11TextOthersCopy, testing::ValuesIn(kPasted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(X11Clipboard, AnotherProgramCopyingReplacesOurText) {
    clipboard_->setText("ours");
    otherProgramCopies("theirs", "UTF8_STRING");
    EXPECT_EQ(clipboard_->text(), "theirs");
}

TEST_F(X11Clipboard, TextTooLargeToOfferLeavesTheClipboardEmpty) {
    clipboard_->setText("small");
    clipboard_->setText(std::string(x11::kClipboardMostOffered + 1, 'x'));
    EXPECT_EQ(otherProgramPastes("UTF8_STRING"), "");
    clipboard_->setText(std::string(x11::kClipboardMostOffered, 'x'));
    EXPECT_EQ(otherProgramPastes("UTF8_STRING").size(), x11::kClipboardMostOffered);
}

TEST_F(X11Clipboard, EmptyWhenNoOneHoldsIt) {
    EXPECT_EQ(clipboard_->text(), "");
    EXPECT_FALSE(clipboard_->mayHoldText());
    clipboard_->setText("gone soon");
    EXPECT_TRUE(clipboard_->mayHoldText());
    clipboard_->setText("");
    EXPECT_FALSE(clipboard_->mayHoldText());
    EXPECT_EQ(otherProgramPastes("UTF8_STRING"), "");
    EXPECT_EQ(clipboard_->text(), "");
}

// A program that holds the clipboard but never answers is asked once, for the
// text in one form, not again in the next; whether it may hold text asks nothing.
TEST_F(X11Clipboard, AHolderThatNeverAnswersIsAskedOnce) {
    ::Display* silent = XOpenDisplay(display().name().c_str());
    ASSERT_NE(silent, nullptr);
    Window holder = XCreateSimpleWindow(silent, DefaultRootWindow(silent), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(silent, XInternAtom(silent, "CLIPBOARD", False), holder, CurrentTime);
    XSync(silent, False);

    EXPECT_TRUE(clipboard_->mayHoldText());
    EXPECT_EQ(clipboard_->text(), "");
    XSync(silent, False);
    int asked = 0;
    XEvent request;
    while (XCheckTypedEvent(silent, SelectionRequest, &request)) ++asked;
    EXPECT_EQ(asked, 1);
    XCloseDisplay(silent);
}

}  // namespace
