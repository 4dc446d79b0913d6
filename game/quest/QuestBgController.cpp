/*
 * Sets up the quest map and switches it together with its figure; Initialize runs first, because
 * it records the resting positions that each later switch restores.
 */
#include "game/quest/QuestBgController.h"

#include "framework/ext/ExSceneNode.h"
#include "game/quest/QuestMapCharacterMoveTrigger.h"

namespace Tarvik {

void QuestBgController::Initialize() {
    SetFieldsFromSceneNodes();
    if (questMapAttacher) questMapAttacher->Initialize();
    if (mapRootObject) mapRootObject->Bind();
    if (train) trainDefaultLocalPosition = train->LocalPosition();
    if (bus) busDefaultLocalPosition = bus->LocalPosition();
    // Must follow the two recordings above: this call writes the positions back, and any earlier
    // it would move train and bus to the zero default.
    SetActiveBgAndCharacter(false);
    QuestMapCharacterMoveTrigger::Initialize(mapRootObject.Get());
}

void QuestBgController::SetActiveBgAndCharacter(bool isActive) {
    if (mapRootObject) Vornex::ExSceneNode::SafeSetActive(mapRootObject->GetNode(), isActive);
    Vornex::ExSceneNode::SafeSetActive(characterRootObject.Get(), isActive);
    if (train) train->SetLocalPosition(trainDefaultLocalPosition);
    if (bus) bus->SetLocalPosition(busDefaultLocalPosition);
}

void QuestBgController::SetChapter(std::int64_t chapterId) {
    QuestMapCharacterMoveTrigger::QuestCharacterMoveInitialize(chapterId);
}

}  // namespace Tarvik
