// The strengthening panel: the selected character, the experience the next level needs and
// the experience held, the tab looks and a small pool of level-up effects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/core/enums/UnitViewType.h"
#include "game/shell/ui/views/unit/UnitCursorController.h"
#include "game/shell/ui/views/unit/UnitDetailPresenter.h"

namespace Tarvik {

class UnitStrengthView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitStrengthView)
public:
    static constexpr const char* kLevelMaxText = "これ以上強化できません";
    static constexpr float kEffectSeconds = 0.6f;

    engine::Ref<engine::Image> characterImage;
    std::vector<engine::Ref<engine::Node>> growthEffectList;
    engine::Ref<engine::Text> requiredExpText;
    engine::Ref<engine::Text> heldExpText;
    engine::Ref<engine::Text> sortText;
    engine::Ref<engine::Node> dummyUnitObject;
    engine::Ref<engine::Node> dummyFamiliarObject;
    engine::Ref<engine::Text> levelText;
    engine::Ref<UnitDetailPresenter> unitDetailPresenter;
    engine::Ref<UnitCursorController> unitCursorController;

    void SetData(const CharacterData* character, std::int64_t holdExperience);
    void SetDefaultData();
    // The first effect that has ended plays again with its sound; none when all still play.
    bool PlayGrowthEffectAnimator();
    void SetSortName(UnitViewType view);
    void SetActiveDummyObject(UnitViewType view);
    UnitCursorController* Cursor() const { return unitCursorController.Get(); }

    VORNEX_BIND_FIELDS(UnitStrengthView, characterImage, growthEffectList, requiredExpText,
                       heldExpText, sortText, dummyUnitObject, dummyFamiliarObject, levelText,
                       unitDetailPresenter, unitCursorController)

private:
    static engine::Task HideLater(engine::Ref<engine::Node> effect);
};

}  // namespace Tarvik
