// A row of the device's record of downloaded files, for the game's code: the framework's row.
#pragma once

#include "framework/assets/LocalAssetVersionEntity.h"

namespace Tarvik {

using Vornex::LocalAssetVersionEntity;

}  // namespace Tarvik
