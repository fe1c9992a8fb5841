#include "platform/profile/save_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace profile {

void SaveReport::failed(const std::string& path, int error) {
    if (told_) return;
    told_ = true;
    // One call, so that the line reaches the unbuffered stream in one write.
    std::fprintf(stderr, "%s: could not save %s: %s\n", program_invocation_short_name, path.c_str(),
                 std::strerror(error));
}

}  // namespace profile
