// What the battle's opening, victory and defeat banners show while their animation plays: the
// ribbon unrolls, the title lands, a light turns behind them, and all fades before the end.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

namespace Tarvik {

class BattleProductionView : public engine::Component {
    ENGINE_COMPONENT(BattleProductionView)
public:
    BattleProductionView() = default;
    BattleProductionView(const BattleProductionView& other) : Component(other) {}

    // How long the banner plays: its animator's state, or a second and a half without one.
    float Length() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop();
    std::vector<std::shared_ptr<engine::Tween>> tweens_;
};

}  // namespace Tarvik
