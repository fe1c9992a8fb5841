// tvr_rccheck FILE...: parses each resource script, and each icon pixel map it
// names, and prints the first error of each as "file:line: message".  Exits 1
// when any has one, so that a broken script or icon stops the build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/res/icon_map.h"
#include "platform/res/resource_script.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool checkIcon(const std::string& path) {
    std::string text;
    if (!readFile(path, text)) return false;
    res::IconMapResult result = res::parseIconMap(text, res::IconSize{32, 32});
    if (const auto* error = std::get_if<res::IconMapError>(&result)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error->message.c_str());
        return false;
    }
    return true;
}

bool check(const std::string& path) {
    std::string text;
    if (!readFile(path, text)) return false;
    res::ParseResult result = res::parseResourceScript(text);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.error->describe(path.c_str()).c_str());
        return false;
    }
    std::string directory = path.substr(0, path.find_last_of('/') + 1);
    bool good = true;
    for (const auto& icon : result.script.icons) good = checkIcon(directory + icon.file) && good;
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tvr_rccheck FILE...\n");
        return 2;
    }
    bool good = true;
    for (int i = 1; i < argc; ++i) good = check(argv[i]) && good;
    return good ? 0 : 1;
}
