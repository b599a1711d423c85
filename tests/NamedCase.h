#pragma once

#include <ostream>

namespace testsupport {

// gtest prints a row of a table of cases by its name. A test file opts its rows in with
// `using testsupport::PrintTo;` in the namespace that declares them.
template <typename Case>
requires requires(const Case& c, std::ostream& out) {
    out << c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

} // namespace testsupport
