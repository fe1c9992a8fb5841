#include "platform/host/x11/programs/manual.h"

#include <filesystem>

namespace x11 {

std::string ownManual(const std::string& executable) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(executable).parent_path();
    // Installed, the program lives in PREFIX/lib/tivor and the documentation in
    // PREFIX/share/doc/tivor; built, the page lies beside the program.
    const fs::path places[] = {folder / "../../share/doc/tivor/README.html", folder / "README.html"};
    std::error_code error;
    for (const fs::path& place : places)
        if (fs::is_regular_file(place, error)) return fs::weakly_canonical(place, error).string();
    return "man:tvr";
}

}  // namespace x11
