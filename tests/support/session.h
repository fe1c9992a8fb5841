// Running a scripted session of the real tvr program, as a user would.
#pragma once

#include <string>
#include <vector>

#include "support/journal.h"

namespace testing_support {

// A fresh directory that is removed with the object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;

private:
    std::string path_;
};

struct SessionResult {
    int exitStatus = -1;
    std::string errors;  // what tvr wrote to standard error
    Journal journal;
};

// Runs `tvr --headless` on the script, with the Windows directory given (or a
// fresh one) and any further arguments.
SessionResult runSession(const std::string& script, const std::string& windowsDirectory = "",
                         const std::vector<std::string>& extraArguments = {});

}  // namespace testing_support
