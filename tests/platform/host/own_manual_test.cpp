// Where help with no file named finds the program's manual: installed beside
// the documentation, else left in the build folder, else the manual page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/host/x11/programs/manual.h"
#include "support/session.h"

using testing_support::TemporaryDirectory;

TEST(OwnManual, InstalledThenBuiltThenTheManualPage) {
    TemporaryDirectory root;
    namespace fs = std::filesystem;
    fs::create_directories(root.file("usr/lib/tivor"));
    fs::create_directories(root.file("usr/share/doc/tivor"));
    const std::string program = root.file("usr/lib/tivor/tivor-session");

    EXPECT_EQ(x11::ownManual(program), "man:tvr");
    root.write("usr/lib/tivor/README.html", "<p>built</p>");
    EXPECT_EQ(x11::ownManual(program), root.file("usr/lib/tivor/README.html"));
    root.write("usr/share/doc/tivor/README.html", "<p>installed</p>");
    EXPECT_EQ(x11::ownManual(program), root.file("usr/share/doc/tivor/README.html"));
}
