#include "engine/TournamentModel.h"
#include "platform/base/RunTime.h"

namespace engine {

// Every data path starts at the directory that was current when the window object was built.
TournamentModel::TournamentModel() : byeOption(1), baseDirectory(platform::CurrentDirectory()) {}

} // namespace engine
