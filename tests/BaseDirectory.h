#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testdirs {

// Gives a base directory the program's folder tree (Modi, Turniere, Turniere/Mannschaften,
// Turniere/Runden) and the committed schedule templates.
void MakeBaseDirectory(const std::filesystem::path& base);

// The file's bytes as they are on disk.
std::string ReadBytes(const std::filesystem::path& file);
// The paragraphs of a data file, the final empty one included; empty when there is no file.
std::vector<std::string> ParagraphsOrNone(const std::filesystem::path& file);

} // namespace testdirs
