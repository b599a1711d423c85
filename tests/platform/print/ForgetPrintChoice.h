#pragma once

#include "platform/print/LastPrintChoice.h"

#include <gtest/gtest.h>

namespace printtest {

// The print dialogs' memory as at the program's start, for a test that must not inherit a choice
// from the one before: a file chosen clears the printer, and a file without a name leaves nothing.
inline void ForgetPrintChoice() {
    platform::LastPrintChoice::RememberPdfFile({});
    EXPECT_EQ(platform::LastPrintChoice::PdfFile(), "");
    EXPECT_EQ(platform::LastPrintChoice::Printer(), "");
}

} // namespace printtest
