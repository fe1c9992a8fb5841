// Any bytes as a dropped text/uri-list: reading never fails, stays within its
// limits, and every name it gives is an absolute path with no NUL, each of
// which comes back unchanged when written out again as a file URI.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/host/x11/transfer/uri_list.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "uri_list_fuzz: %s\n", what);
    std::abort();
}

std::string asUri(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '.' || c == '-' || c == '_';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto files = x11::filesInUriList(text);
    require(files.size() <= x11::kUriListMostFiles, "more files than the limit");
    for (const std::string& file : files) {
        require(!file.empty() && file.front() == '/', "a name that is not an absolute path");
        require(file.find('\0') == std::string::npos, "a name holding a NUL");
        require(file.size() <= x11::kUriListLongestLine, "a name longer than its line");
        std::string uri = asUri(file);
        if (uri.size() > x11::kUriListLongestLine) continue;
        auto again = x11::filesInUriList(uri + "\r\n");
        require(again.size() == 1 && again.front() == file, "a name written as a URI reads back otherwise");
    }
    return 0;
}
