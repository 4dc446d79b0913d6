// The device's record of downloaded files, for the game's code: the framework's table.
#pragma once

#include "framework/assets/LocalAssetVersionRepository.h"
#include "game/data/local/LocalAssetVersionEntity.h"

namespace Tarvik {

using Vornex::LocalAssetVersionRepository;

}  // namespace Tarvik
