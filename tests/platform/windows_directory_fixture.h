// A fresh, empty Windows directory for each test, with the profile cache
// emptied before and after so that no test sees another's files.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/kernel/directories.h"
#include "platform/profile/profile_cache.h"

class WindowsDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        profile::forgetAll();
        std::string pattern = (std::filesystem::temp_directory_path() / "tivor-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        windir_ = root_ + "/windows";
        std::filesystem::create_directory(windir_);
        kernel::setWindowsDirectory(windir_);
    }

    void TearDown() override {
        profile::forgetAll();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string inWindows(const std::string& name) const { return windir_ + "/" + name; }

    static void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A file another program writes the safe way: a new file renamed into place.
    static void replaceFileByRename(const std::string& path, const std::string& bytes) {
        writeFile(path + ".other", bytes);
        std::filesystem::rename(path + ".other", path);
    }

    // The line the profile prints when it cannot save a file.
    static std::string couldNotSave(const std::string& path, int error) {
        return std::string(program_invocation_short_name) + ": could not save " + path + ": " +
               std::strerror(error);
    }

    std::string root_;
    std::string windir_;
};
