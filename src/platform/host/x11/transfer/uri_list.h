// The list of dropped files a drag source offers as text/uri-list: one URI a
// line, comments starting with '#'.  It comes from another program, so it is
// read with limits and anything but a local file is passed over.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace x11 {

// Limits on what a drop may hand us.
constexpr std::size_t kUriListMostBytes = 256 * 1024;  // a longer list is refused whole
constexpr std::size_t kUriListLongestLine = 4096;      // a longer line is passed over
constexpr std::size_t kUriListMostFiles = 64;          // files after these are left out

// The local paths the list names, in order: file URIs with no host or the host
// "localhost" ("file:///tmp/a%20b", "file://localhost/tmp/x", "file:/tmp/y"),
// percent-escapes decoded.  Lines end in LF or CRLF; comments, other schemes,
// other hosts, bad escapes and paths holding a NUL are passed over.
std::vector<std::string> filesInUriList(std::string_view text);

}  // namespace x11
