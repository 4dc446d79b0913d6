// The skill icons of a master character.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class MasterCharacterEntity;

class UnitSkillIconPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitSkillIconPresenter)
public:
    // The slots in display order; their number caps how many skills are shown.
    std::vector<engine::Ref<engine::Image>> iconSkillImageList;
    // Null leaves the icons as they are; a character without skill rows gets them all hidden.
    void SetSkillIconList(const MasterCharacterEntity* master);
    VORNEX_BIND_FIELDS(UnitSkillIconPresenter, iconSkillImageList)
};

}  // namespace Tarvik
