// The arena home's deck row: five icon frames made when the row first runs, showing the arena
// party of the kind the home screen's toggle names.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class ArenaHomePresenter;
class UserPartyArenaEntity;

class ArenaHomeDeckController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(ArenaHomeDeckController)
public:
    static constexpr int Columns = 5;
    static constexpr float kPitch = 84;

    engine::Ref<engine::Node> iconTemplate;
    std::vector<engine::Ref<engine::Node>> iconObjList;
    std::shared_ptr<UserPartyArenaEntity> userPartyArenaData;

    void Initialize(ArenaHomePresenter*) {}
    // type is the toggle's value: 0 the attack party, 1 the defence party. A slot without a
    // character shows its empty frame.
    void SetIcons(int type);

    VORNEX_BIND_FIELDS(ArenaHomeDeckController, iconTemplate)

protected:
    void Start() override;

private:
    void MakeIcons();
};

}  // namespace Tarvik
