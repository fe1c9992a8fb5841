// Another program writing the same profile files at the same time: a process
// of its own that keeps writing keys to tivor.ini and win.ini through the
// profile services, and says after each flush how many writes it has made.
// Write n goes to key (n - 1) % kWriterKeys + 1 with the value n: the first
// kWriterKeys writes add keys, the later ones give them new values, so that a
// long run does not grow the files without end.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace torture {

// The section the other writer keeps its keys in.
inline constexpr const char* kWriterSection = "Writer";
inline constexpr long kWriterKeys = 2000;

class OtherWriter {
public:
    // Starts writing in the Windows directory, one key to each file every
    // `pauseMicroseconds`.
    OtherWriter(const std::string& windowsDirectory, unsigned pauseMicroseconds);
    ~OtherWriter();
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    // How many writes are on disk in both files for certain.
    long confirmed();
    // The key and value of write n.
    static std::string keyName(long n);
    static std::string valueOf(long n);
    // The write a value tells of; 0 for none.
    static long writeOf(std::string_view value);

private:
    pid_t pid_ = -1;
    int progress_ = -1;
    long confirmed_ = 0;
};

}  // namespace torture
