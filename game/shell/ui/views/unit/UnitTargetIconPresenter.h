// The target-element icons of an owned character's first skill, or the element icons of a
// master character.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class MasterCharacterEntity;
class UserCharacterGroupEntity;

class UnitTargetIconPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitTargetIconPresenter)
public:
    std::vector<engine::Ref<engine::Image>> iconElementImageList;
    void SetElementIconList(const UserCharacterGroupEntity* row);
    void SetElementIconList(const MasterCharacterEntity* master);
    VORNEX_BIND_FIELDS(UnitTargetIconPresenter, iconElementImageList)

private:
    void HideAll();
};

}  // namespace Tarvik
