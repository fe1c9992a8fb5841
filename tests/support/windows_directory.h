// A fresh Windows directory for tests that call the system code directly.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace testing_support {

class WithWindowsDirectory : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // tivor.ini as it is on disk, after everything written so far was flushed.
    std::string tivorIni();
    // Writes tivor.ini as another program would.
    void writeTivorIni(const std::string& content);

    TemporaryDirectory windows;
};

}  // namespace testing_support
