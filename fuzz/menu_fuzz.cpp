// tivor.ini is the user's to edit, by hand or with any tool: the desktop menu must
// be built from whatever its menu records hold, and every record read and parsed,
// without crashing, hanging or leaving a text unterminated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/tvrclass.h"
#include "menu/desktop_menu.h"
#include "platform/kernel/directories.h"
#include "platform/profile/profile.h"

namespace {

const std::string& windowsDirectory() {
    static const std::string directory = [] {
        char pattern[] = "/tmp/tivor-menu-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        kernel::setWindowsDirectory(made);
        return std::string(made);
    }();
    return directory;
}

template <std::size_t N>
void mustBeTerminated(const char (&text)[N]) {
    if (!std::memchr(text, '\0', N)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& directory = windowsDirectory();
    profile::forgetAll();
    std::ofstream(directory + "/tivor.ini", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // Huge line counts are right but slow; the sessions test them.
    if (GetPrivateProfileInt("process", "maxindex", 0, "tivor.ini") > 300) return 0;

    Tivor = TivorObjectClass{};
    buildDesktopMenu();
    if (!IsMenu(Tivor.hDesktopMenu)) std::abort();
    for (int i = 0; i <= Tivor.maxIndex + 1 && i < 300; ++i) {
        Tivor.readMenuItem(static_cast<INT>(i));
        INT depth = Tivor.parseExecuteLine();
        if (depth < -1 || depth > 1) std::abort();
        mustBeTerminated(Tivor.szTitle);
        mustBeTerminated(Tivor.szExecute);
        mustBeTerminated(Tivor.szWorkDir);
        mustBeTerminated(Tivor.szFile);
        mustBeTerminated(Tivor.szParams);
        mustBeTerminated(Tivor.szFunction);
    }
    DestroyMenu(Tivor.hDesktopMenu);
    return 0;
}
