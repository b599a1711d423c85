/*
 * Builds a scratch base directory for tests and reads files back for comparison.
 */
#include "BaseDirectory.h"

#include "platform/base/DocumentFile.h"

#include <fstream>
#include <sstream>

namespace testdirs {

namespace fs = std::filesystem;

void MakeBaseDirectory(const fs::path& base) {
    for (const char* folder : {"Modi", "Turniere", "Turniere/Mannschaften", "Turniere/Runden"})
        fs::create_directories(base / folder);
    // copy_file with default options throws when the target exists, so the base must not already
    // hold these templates; only the top level of data/Modi is scanned.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(STOCKTURNIER_SOURCE_DIR) / "data" / "Modi"))
        if (entry.path().extension() == ".rtf")
            fs::copy_file(entry.path(), base / "Modi" / entry.path().filename());
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> ParagraphsOrNone(const fs::path& file) {
    if (!fs::exists(file))
        return {};
    return platform::LoadDocument(WString(file.string())).Paragraphs();
}

} // namespace testdirs
