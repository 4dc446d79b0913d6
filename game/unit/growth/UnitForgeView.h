// The forging panel: the selected unit, its material cells, the gate's look and the effect.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/unit/CharacterData.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/views/unit/UnitCursorController.h"
#include "game/shell/ui/views/unit/UnitDetailPresenter.h"
#include "game/unit/growth/ForgeMaterialPresenter.h"

namespace Tarvik {

class UnitForgeView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitForgeView)
public:
    static constexpr float kEffectSeconds = 1.0f;

    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Node> forgeEffectObject;
    engine::Ref<engine::Text> sortText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<UnitDetailPresenter> unitDetailPresenter;
    engine::Ref<NormalButtonChanger> forgeButtonNormalButtonChanger;
    engine::Ref<engine::Node> impossibleForgeText;
    std::vector<engine::Ref<ForgeMaterialPresenter>> forgeMaterialPresenterList;
    engine::Ref<UnitCursorController> unitCursorController;

    // Starts the cells' touch handling; once, at load.
    void Initialize();
    // Fills the panel from the tables as they stand (null: the unknown look); returns whether
    // the forge button may be pressed.
    bool SetData(const CharacterData* character);
    void SetDefaultData();
    void ResetAnimation();
    void PlayForgeEffectAnimator();
    void SetSortName(const std::string& name);
    UnitCursorController* Cursor() const { return unitCursorController.Get(); }
    bool ForgeEnabled() const { return forgeEnabled_; }

    VORNEX_BIND_FIELDS(UnitForgeView, characterImage, forgeEffectObject, sortText, levelText,
                       unitDetailPresenter, forgeButtonNormalButtonChanger, impossibleForgeText,
                       forgeMaterialPresenterList, unitCursorController)

private:
    void SetForgeEnabled(bool enabled);
    void HideCells();
    bool forgeEnabled_ = false;
};

}  // namespace Tarvik
