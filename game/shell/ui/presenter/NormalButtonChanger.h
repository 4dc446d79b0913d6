// Switches a button between its enabled look and a disabled look under a dark overlay.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class NormalButtonChanger : public TarvikPresenter {
    ENGINE_COMPONENT(NormalButtonChanger)
public:
    static constexpr const char* kDisableImageName = "DisableImage";
    static constexpr float kDisableImageAlpha = 0.55f;

    // The button's image; the one on this node when the layout leaves it empty.
    engine::Ref<engine::Image> image;
    std::string unSelectedSprite;
    std::string selectedSprite;
    // The overlay, created by the first DisableButton and never destroyed here.
    engine::Ref<engine::Node> disableImage;

    void ChangeButtonImage(bool selected);
    void EnableButton();
    // Without completelyDisable the button only looks disabled and still takes taps.
    void DisableButton(bool completelyDisable);
    void SetActiveButton(bool active);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void SetRaycastTargets(bool on);
};

}  // namespace Tarvik
