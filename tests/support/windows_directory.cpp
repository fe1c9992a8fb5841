/*
 * Runs profile::forgetAll around each test, points the kernel's Windows directory at a fresh
 * temporary one, and flushes profiles before tivorIni reads the file back.
 */
#include "support/windows_directory.h"

#include "platform/kernel/directories.h"
#include "platform/profile/profile.h"

namespace testing_support {

void WithWindowsDirectory::SetUp() {
    profile::forgetAll();
    kernel::setWindowsDirectory(windows.path());
}

void WithWindowsDirectory::TearDown() { profile::forgetAll(); }

std::string WithWindowsDirectory::tivorIni() {
    profile::flushAll();
    return windows.read("tivor.ini");
}

void WithWindowsDirectory::writeTivorIni(const std::string& content) {
    windows.write("tivor.ini", content);
}

}  // namespace testing_support
