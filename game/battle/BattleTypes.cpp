/*
 * Adds the battle component types to the engine's ComponentRegistry, one Register call per type,
 * when RegisterBattleTypes is called; nothing here runs at load time. A new battle component needs
 * both its include and its line in the list. BuiltInFigure has no line because it is a set of
 * static functions and not a component.
 */
#include "game/battle/BattleTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/BattleAssistController.h"
#include "game/battle/BattleCameraController.h"
#include "game/battle/BattleGateLifeController.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/BattleSpellController.h"
#include "game/battle/BattleSpiritEffectController.h"
#include "game/battle/BusHitCharacterController.h"
#include "game/battle/CharacterSpawner.h"
#include "game/battle/DamageLabelControllerTest.h"
#include "game/battle/DamageLabelPresenter.h"
#include "game/battle/EffectManager.h"
#include "game/battle/KiteTailController.h"
#include "game/battle/LabelController.h"
#include "game/battle/SkillManager.h"

namespace Tarvik {

void RegisterBattleTypes() {
    engine::ComponentRegistry::Register<BattleAssistController>();
    engine::ComponentRegistry::Register<BattleCameraController>();
    engine::ComponentRegistry::Register<BattleGateLifeController>();
    engine::ComponentRegistry::Register<BattleSoldier>();
    engine::ComponentRegistry::Register<BattleSpellController>();
    engine::ComponentRegistry::Register<BattleSpiritEffectController>();
    engine::ComponentRegistry::Register<BusHitCharacterController>();
    engine::ComponentRegistry::Register<CharacterSpawner>();
    // This type has no include under its own name and arrives through one of the other headers
    // above, so an include that looks unneeded may be the one that declares it. The list is kept
    // in alphabetical order.
    engine::ComponentRegistry::Register<DamageLabelController>();
    engine::ComponentRegistry::Register<DamageLabelControllerTest>();
    engine::ComponentRegistry::Register<DamageLabelPresenter>();
    engine::ComponentRegistry::Register<EffectManager>();
    engine::ComponentRegistry::Register<KiteTailController>();
    engine::ComponentRegistry::Register<LabelController>();
    engine::ComponentRegistry::Register<SkillManager>();
}

}  // namespace Tarvik
