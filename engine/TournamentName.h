#pragma once

#include "platform/base/WString.h"

#include <vector>

namespace engine {

// The characters of a tournament name that no file name of the tournament may hold, each once, in
// the order they first occur. Empty when every character may stand in a file name; the name can
// still be refused as a whole (".", "..").
std::vector<WString> CharactersNotAllowedInName(const WString& name);

} // namespace engine
