#pragma once

namespace platform {

// What the print system (CUPS) says about a job; Qt's printer keeps its answers to itself.

// Leaves this thread's last print-system error at success, so that what LastPrintRequestFailed
// tells afterwards is the answer to a request made since.
void ClearLastPrintError();

// Whether the print system refused the last request of this thread.
bool LastPrintRequestFailed();

} // namespace platform
