#pragma once

#include <filesystem>

namespace testdirs {

// Gives a base directory the program's folder tree (Modi, Turniere, Turniere/Mannschaften,
// Turniere/Runden) and the committed schedule templates.
void MakeBaseDirectory(const std::filesystem::path& base);

} // namespace testdirs
