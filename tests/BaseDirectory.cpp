#include "BaseDirectory.h"

namespace testdirs {

namespace fs = std::filesystem;

void MakeBaseDirectory(const fs::path& base) {
    for (const char* folder : {"Modi", "Turniere", "Turniere/Mannschaften", "Turniere/Runden"})
        fs::create_directories(base / folder);
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(STOCKTURNIER_SOURCE_DIR) / "data" / "Modi"))
        if (entry.path().extension() == ".rtf")
            fs::copy_file(entry.path(), base / "Modi" / entry.path().filename());
}

} // namespace testdirs
