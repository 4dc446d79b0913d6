// Registers the asset delivery's components and its two screens.
#pragma once

namespace Tarvik {

void RegisterAssetsTypes();

}  // namespace Tarvik
