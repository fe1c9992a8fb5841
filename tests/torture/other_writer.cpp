/*
 * Runs the competing writer as a forked child that writes key n to both files, flushes, and then
 * sends n through a pipe. The parent reads the latest count without blocking and kills the child
 * when destroyed. keyName, valueOf and writeOf map between write numbers and values so that a
 * checker can tell which write a value holds.
 */
#include "torture/other_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/kernel/directories.h"
#include "platform/profile/profile.h"
#include "platform/win16.h"

namespace torture {

namespace {

[[noreturn]] void writeForever(const std::string& windowsDirectory, unsigned pause, int progress) {
    kernel::setWindowsDirectory(windowsDirectory);
    for (long n = 1;; ++n) {
        const std::string key = OtherWriter::keyName(n);
        const std::string value = OtherWriter::valueOf(n);
        WritePrivateProfileString(kWriterSection, key.c_str(), value.c_str(), "tivor.ini");
        WriteProfileString(kWriterSection, key.c_str(), value.c_str());
        profile::flushAll();
        // n is sent only after the flush, so any count the parent reads is on disk. Once the
        // parent's end is closed the write fails and the child exits.
        if (::write(progress, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(0);
        ::usleep(pause);
    }
}

}  // namespace

OtherWriter::OtherWriter(const std::string& windowsDirectory, unsigned pauseMicroseconds) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
        ::close(ends[0]);
        writeForever(windowsDirectory, pauseMicroseconds, ends[1]);
    }
    ::close(ends[1]);
    progress_ = ends[0];
    ::fcntl(progress_, F_SETFL, O_NONBLOCK);
}

OtherWriter::~OtherWriter() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    ::close(progress_);
}

long OtherWriter::confirmed() {
    long n;
    while (::read(progress_, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) confirmed_ = n;
    return confirmed_;
}

namespace {
constexpr std::string_view kValueStart = "written by the other program, ";
}

// With 2000 keys, write 2001 goes to key1 again.
std::string OtherWriter::keyName(long n) { return "key" + std::to_string((n - 1) % kWriterKeys + 1); }

std::string OtherWriter::valueOf(long n) { return std::string(kValueStart) + std::to_string(n); }

long OtherWriter::writeOf(std::string_view value) {
    // A value without the prefix counts as write 0, older than any real write.
    if (value.substr(0, kValueStart.size()) != kValueStart) return 0;
    return std::strtol(std::string(value.substr(kValueStart.size())).c_str(), nullptr, 10);
}

}  // namespace torture
