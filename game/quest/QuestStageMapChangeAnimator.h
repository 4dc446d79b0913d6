// The stage view's map-change openings: when the map switches to another background set the
// stage list slides in again, forward for a new set, back for the first set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class QuestStageMapChangeAnimator : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestStageMapChangeAnimator)
public:
    static constexpr std::string_view kForwardOpen = "f_open_00";
    static constexpr std::string_view kReturnOpen = "k_open_00";
    static constexpr float kOpenDuration = 0.3f;
    // How far off its place the panel starts, in layout units.
    static constexpr float kOpenOffset = 160.0f;

    // The panel the openings move; its anchored position now is its place.
    void SetTarget(engine::RectTransform* panel);
    // Plays a state by name; an unknown name plays nothing. A new opening ends the one running
    // at its end place first.
    void Play(std::string_view state);
    bool IsPlaying() const { return running_ && running_->IsPlaying(); }
    // The states played, in order, for as long as the animator lives.
    const std::vector<std::string>& PlayedStates() const { return played_; }

private:
    engine::Ref<engine::RectTransform> panel_;
    engine::Vector2 home_{};
    std::shared_ptr<engine::Tween> running_;
    std::vector<std::string> played_;
};

}  // namespace Tarvik
