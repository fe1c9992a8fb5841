// Another program writing the same profile files at the same time: a process
// of its own that keeps adding keys to tivor.ini and win.ini through the
// profile services, and says after each flush how many it has written.
#pragma once

#include <sys/types.h>

#include <string>

namespace torture {

// The section the other writer keeps its keys in.
inline constexpr const char* kWriterSection = "Writer";

class OtherWriter {
public:
    // Starts writing in the Windows directory, one key to each file every
    // `pauseMicroseconds`.
    OtherWriter(const std::string& windowsDirectory, unsigned pauseMicroseconds);
    ~OtherWriter();
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    // How many keys are on disk in both files for certain: key1 up to keyN.
    long confirmed();
    // The name and value of key n, as the writer writes them.
    static std::string keyName(long n);
    static std::string valueOf(long n);

private:
    pid_t pid_ = -1;
    int progress_ = -1;
    long confirmed_ = 0;
};

}  // namespace torture
