// What the test process prints on standard error for a while, line by line.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class CapturedErrors {
public:
    // Standard error goes to the file at `path` until lines() or the end.
    explicit CapturedErrors(std::string path);
    ~CapturedErrors();
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    // Gives standard error back and reads what was printed.
    std::vector<std::string> lines();

private:
    void restore();

    std::string path_;
    int saved_ = -1;
};

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace testing_support
