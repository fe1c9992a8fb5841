/*
 * Points file descriptor 2 at a file for as long as a CapturedErrors lives, keeping a duplicate of
 * the old descriptor to put back. lines() and the destructor both go through restore(), which acts
 * only once because it marks saved_ as -1.
 */
#include "support/captured_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testing_support {

CapturedErrors::CapturedErrors(std::string path) : path_(std::move(path)) {
    // Flushed first so text already buffered for stderr goes to the old place and not into the
    // file.
    std::fflush(stderr);
    saved_ = ::dup(2);
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(fd, 2);
    ::close(fd);
}

CapturedErrors::~CapturedErrors() { restore(); }

std::vector<std::string> CapturedErrors::lines() {
    restore();
    std::ifstream in(path_, std::ios::binary);
    return linesOf(std::string(std::istreambuf_iterator<char>(in), {}));
}

void CapturedErrors::restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testing_support
