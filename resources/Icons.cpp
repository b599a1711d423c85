#include "platform/forms/Resources.h"

namespace {

// The program icon: an ice stock seen from the side, on a lane.
constexpr const char* kStockIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">
<rect x="0" y="26" width="32" height="6" fill="#bfe3f2"/>
<ellipse cx="16" cy="22" rx="13" ry="5" fill="#2a5d9f"/>
<rect x="3" y="16" width="26" height="6" fill="#2a5d9f"/>
<ellipse cx="16" cy="16" rx="13" ry="5" fill="#4f86cf"/>
<rect x="14" y="4" width="4" height="12" fill="#7a4a1d"/>
<ellipse cx="16" cy="5" rx="4" ry="2.5" fill="#a8682a"/>
</svg>)";

const platform::ResourceRegistration kIcon101{platform::IconResource{"#101", kStockIcon}};

} // namespace
