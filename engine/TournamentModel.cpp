#include "engine/TournamentModel.h"
#include "platform/base/FilePath.h"
#include "platform/base/RunTime.h"

#include <algorithm>
#include <cmath>

namespace engine {

int ClampPoints(long long points) {
    return static_cast<int>(std::clamp<long long>(points, -kPointsLimit, kPointsLimit));
}

double ClampPoints(double points) {
    // "nan" and "inf" read as numbers; neither is a score.
    if (std::isnan(points)) {
        return 0.0;
    }
    return std::clamp(points, -static_cast<double>(kPointsLimit), static_cast<double>(kPointsLimit));
}

// Every data path starts at the directory that was current when the window object was built, taken
// as the system names it, backslashes in its name included.
TournamentModel::TournamentModel()
    : byeOption(1), baseDirectory(platform::ProgramPathOf(platform::CurrentDirectory().Std())) {}

} // namespace engine
