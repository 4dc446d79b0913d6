/*
 * Adds the battle's component types to the feature registry, under the feature name battle. The
 * macro supplies the registry object, and each type is passed as a template argument, so its
 * header has to be included above.
 */
#include "game/shell/ui/presenter/FeatureRegistry.h"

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

// Only component classes belong here. EnemyStandbyManager, for one, is a plain object that its own
// Install creates and hands to the battle manager.
TARVIK_REGISTER_FEATURE(battle) {
    registry.Component<BattleAssistController>();
    registry.Component<BattleCameraController>();
    registry.Component<BattleGateLifeController>();
    registry.Component<BattleSoldier>();
    registry.Component<BattleSpellController>();
    registry.Component<BattleSpiritEffectController>();
    registry.Component<BusHitCharacterController>();
    registry.Component<CharacterSpawner>();
    // Has no include under its own name; its declaration arrives through one of the headers above.
    registry.Component<DamageLabelController>();
    registry.Component<DamageLabelControllerTest>();
    registry.Component<DamageLabelPresenter>();
    registry.Component<EffectManager>();
    registry.Component<KiteTailController>();
    registry.Component<LabelController>();
    registry.Component<SkillManager>();
}
