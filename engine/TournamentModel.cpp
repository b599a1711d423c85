#include "engine/TournamentModel.h"
#include "platform/base/FilePath.h"
#include "platform/base/RunTime.h"

namespace engine {

// Every data path starts at the directory that was current when the window object was built, taken
// as the system names it, backslashes in its name included.
TournamentModel::TournamentModel()
    : byeOption(1), baseDirectory(platform::ProgramPathOf(platform::CurrentDirectory().Std())) {}

} // namespace engine
