// The quest map behind the chapter list, the stage list and the detail: shown or hidden with
// its figure, and set up for a chapter.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "game/quest/QuestCharacterMoveController.h"
#include "game/quest/QuestMapAttacher.h"

namespace Tarvik {

class QuestBgController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestBgController)
public:
    engine::Ref<QuestMapAttacher> questMapAttacher;
    engine::Ref<QuestCharacterMoveController> mapRootObject;
    engine::Ref<engine::Node> characterRootObject;
    engine::Ref<engine::Node> train;
    engine::Ref<engine::Node> bus;

    void Initialize();
    // Also puts the decorations back where they started.
    void SetActiveBgAndCharacter(bool isActive);
    void SetChapter(std::int64_t chapterId);

    VORNEX_BIND_FIELDS(QuestBgController, questMapAttacher, mapRootObject, characterRootObject,
                       train, bus)

private:
    engine::Vector3 trainDefaultLocalPosition{};
    engine::Vector3 busDefaultLocalPosition{};
};

}  // namespace Tarvik
