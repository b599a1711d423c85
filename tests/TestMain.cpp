#include "platform/forms/Automation.h"

#include <gtest/gtest.h>

namespace {

// A dialog the test did not expect, an answer it queued in vain or a message it never looked at
// fails the test that is running.
void FailRunningTest(const std::string& report) {
    ADD_FAILURE() << report;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::SetAutomationFailureHandler(FailRunningTest);
    return RUN_ALL_TESTS();
}
