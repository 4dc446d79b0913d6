// Makes the battle screen's components known to the component registry.
#pragma once

namespace Tarvik {

void RegisterBattleScreenTypes();

}  // namespace Tarvik
