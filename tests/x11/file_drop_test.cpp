// Files dragged from another program (as a file manager drags them, by XDND)
// and dropped on Tivor's icon are opened as documents; dropped elsewhere, or
// naming no local file, they are turned down and the program is told so.
#include "x11/on_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "support/xdnd_source.h"

namespace {

using testing_support::DropOutcome;
using testing_support::OnDisplay;
using testing_support::XdndSource;

enum class Where { OnTheIcon, BesideTheIcon };

struct Case {
    const char* name;
    std::string uriList;  // "%D" stands for the work directory
    bool manyTypes;
    Where where;
    DropOutcome outcome;
    std::string opened;  // the document the association was started with, "" for none
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"AFileOnTheIconIsOpened", "file://%D/doc.tst\r\n", false, Where::OnTheIcon, DropOutcome::Taken,
     "%D/doc.tst"},
    {"AmongManyOfferedTypes", "file://localhost%D/doc.tst\r\n", true, Where::OnTheIcon,
     DropOutcome::Taken, "%D/doc.tst"},
    {"EscapedNameDecoded", "# dragged\r\nfile://%D/d%C3%A9j%C3%A0.tst\r\n", false, Where::OnTheIcon,
     DropOutcome::Taken, "%D/d\xc3\xa9j\xc3\xa0.tst"},
    {"NoLocalFileIsTurnedDown", "http://example.org/doc.tst\r\n", false, Where::OnTheIcon,
     DropOutcome::Failed, ""},
    {"BesideTheIconIsRefused", "file://%D/doc.tst\r\n", false, Where::BesideTheIcon,
     DropOutcome::Refused, ""},
};

std::string withDirectory(std::string text, const std::string& directory) {
    for (auto at = text.find("%D"); at != std::string::npos; at = text.find("%D"))
        text.replace(at, 2, directory);
    return text;
}

class FileDrop : public OnDisplay, public testing::WithParamInterface<Case> {};

TEST_P(FileDrop, OnTheIconOpensTheFile) {
    const Case& c = GetParam();
    // The association's program notes which document it was asked to open.
    work.write("opened.sh", "#!/bin/sh\nprintf '%s' \"$1\" > " + work.file("opened") + "\n");
    chmod(work.file("opened.sh").c_str(), 0755);
    work.write("doc.tst", "a document");
    work.write("d\xc3\xa9j\xc3\xa0.tst", "another");
    windows.write("win.ini", "[Extensions]\ntst=" + work.file("opened.sh") + " ^.tst\n");
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon);

    // Tivor's icon tells drag sources it takes drops.
    ::Display* x = XOpenDisplay(display().name().c_str());
    ASSERT_TRUE(x);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x, icon->id, XInternAtom(x, "XdndAware", False), 0, 1, False, XA_ATOM, &type,
                       &format, &count, &after, &data);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(*reinterpret_cast<Atom*>(data), 5u);
    XFree(data);
    XCloseDisplay(x);

    int dropX = icon->rect.left + icon->rect.width() / 2;
    int dropY = icon->rect.top + 16;
    if (c.where == Where::BesideTheIcon) dropX = icon->rect.right + 100;
    XdndSource source(display().name());
    ASSERT_TRUE(source.connected());
    EXPECT_EQ(source.drop(icon->id, dropX, dropY, withDirectory(c.uriList, work.path()), c.manyTypes),
              c.outcome);

    if (c.opened.empty()) {
        pause(500);
        EXPECT_FALSE(std::filesystem::exists(work.file("opened")));
    } else {
        ASSERT_TRUE(eventually([&] { return work.read("opened") == withDirectory(c.opened, work.path()); }))
            << work.read("opened");
    }
}

INSTANTIATE_TEST_SUITE_P(X11, FileDrop, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
