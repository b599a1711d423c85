#pragma once

#include <string>

namespace platform {

// What the print system (CUPS) says about a job; Qt's printer keeps its answers to itself.

// Whether the print system knows the queue (empty: the default one) and accepts jobs for it now.
// Its answer also replaces whatever an earlier request left as this thread's last error.
bool QueueAcceptsJobs(const std::string& name);

// Whether the print system refused the last request of this thread.
bool LastPrintRequestFailed();

} // namespace platform
