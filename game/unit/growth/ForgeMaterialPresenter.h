// One material cell of the forging panel: icon, needed count, held before and after, or the
// missing count; a touch opens the item's detail pop-up.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/unit/growth/ForgeMaterialData.h"

namespace Tarvik {

// Shows one forge material and opens its detail on touch. Initialize has to run on each cell to
// make its button react, while SetData can be called again whenever the cell gets other data.
// Cells can be cloned: the copy takes over the references, which RemapReferences then turns to the
// clone's own parts.
class ForgeMaterialPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(ForgeMaterialPresenter)
public:
    ForgeMaterialPresenter() = default;
    // Leaves out forgeMaterial_ and initialized_ on purpose of the clone's own setup: it starts
    // without a material and unsubscribed. Were initialized_ copied as true, the clone's
    // Initialize would return before subscribing its button.
    ForgeMaterialPresenter(const ForgeMaterialPresenter& other)
        : TarvikPresenter(other),
          materialButton(other.materialButton),
          materialIcon(other.materialIcon),
          fontCountText(other.fontCountText),
          fontOldText(other.fontOldText),
          fontNewText(other.fontNewText),
          warningText(other.warningText),
          normalState(other.normalState),
          warningState(other.warningState) {}
    // After the copy the references still name the source cell's parts. A new Ref field has to be
    // added both here and in the copy constructor, or the clone loses it or keeps pointing at the
    // source.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(materialButton);
        map.Remap(materialIcon);
        map.Remap(fontCountText);
        map.Remap(fontOldText);
        map.Remap(fontNewText);
        map.Remap(warningText);
        map.Remap(normalState);
        map.Remap(warningState);
    }

    engine::Ref<engine::Button> materialButton;
    engine::Ref<engine::Image> materialIcon;
    engine::Ref<engine::Text> fontCountText;
    engine::Ref<engine::Text> fontOldText;
    engine::Ref<engine::Text> fontNewText;
    engine::Ref<engine::Text> warningText;
    // SetData switches this and warningState in opposition.
    engine::Ref<engine::Node> normalState;
    engine::Ref<engine::Node> warningState;

    // Once per cell when the forging screen loads.
    void Initialize();
    // Data without a held row shows the warning state, whatever quantity is needed.
    void SetData(const ForgeMaterialData& data);
    const std::shared_ptr<const MasterForgeMaterialEntity>& ForgeMaterial() const {
        return forgeMaterial_;
    }
    engine::Task OnClickMaterialButton();

    VORNEX_PRESENTER_FIELDS(ForgeMaterialPresenter, materialButton, materialIcon, fontCountText,
                            fontOldText, fontNewText, warningText, normalState, warningState)

private:
    // Takes the cell as a Ref because it runs on across a wait in which the cell can be destroyed.
    static engine::Task Touch(engine::Ref<ForgeMaterialPresenter> self);

    // Null until SetData; the material the next touch opens.
    std::shared_ptr<const MasterForgeMaterialEntity> forgeMaterial_;
    // Guards the button subscription of this instance.
    bool initialized_ = false;
};

}  // namespace Tarvik
