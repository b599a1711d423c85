// Prints every paragraph of an RTF data file as "NUMBER<TAB>TEXT", numbered from 0.
#include "platform/base/DocumentFile.h"
#include "platform/base/Rtf.h"

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    // Exactly one argument is accepted; a wrong call exits with 2 and an unreadable file with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: rtfdump FILE\n");
        return 2;
    }
    const std::optional<std::string> content = platform::ReadWholeFile(argv[1]);
    if (!content) {
        std::fprintf(stderr, "rtfdump: cannot read %s\n", argv[1]);
        return 1;
    }
    const platform::Document document = platform::ReadRtf(*content);
    const auto& paragraphs = document.Paragraphs();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        std::printf("%zu\t", i);
        // fwrite writes the paragraph by its size, so text with embedded zero bytes still prints
        // whole.
        std::fwrite(paragraphs[i].data(), 1, paragraphs[i].size(), stdout);
        std::fputc('\n', stdout);
    }
    // A failed flush, such as a full disk, also ends with status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
