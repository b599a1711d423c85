#include "PrintSystem.h"

#include <cups/cups.h>

namespace platform {

void ClearLastPrintError() {
    // libcups sets its last error only by a request: one that asks for little and succeeds while the
    // print system answers at all, whichever queues there are.
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 1, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count > 0 ? count : 0, jobs);
}

bool LastPrintRequestFailed() {
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace platform
