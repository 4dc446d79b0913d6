// Makes the battle field's components known to the component registry.
#pragma once

namespace Tarvik {

void RegisterBattleTypes();

}  // namespace Tarvik
