#include "platform/base/Rtf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Reads any bytes as RTF; the sanitizers catch memory and undefined-behaviour faults, the checks
// below catch unbounded output and documents that the writer cannot reproduce.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const platform::Document document = platform::ReadRtf(input);

    std::size_t total = 0;
    for (const auto& paragraph : document.Paragraphs())
        total += paragraph.size() + 1;
    if (total > 3 * size + 1)
        std::abort();

    if (platform::ReadRtf(platform::WriteRtf(document)) != document)
        std::abort();
    return 0;
}
