// A row of element icons that grows by one copy of the template per element.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class UserCharacterGroupEntity;

class TargetIconPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(TargetIconPresenter)
public:
    engine::Ref<engine::Node> targetIconRow;
    engine::Ref<engine::Image> targetIcon;
    void Initialize(const UserCharacterGroupEntity* row);
    VORNEX_BIND_FIELDS(TargetIconPresenter, targetIconRow, targetIcon)
};

}  // namespace Tarvik
