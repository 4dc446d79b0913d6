// The reveal "HomePresentboxFirstTime": a character received from the present box for the
// first time shown in the style of a draw result, before its first-time scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/CharacterRarityType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/CharacterReveal.h"

namespace Tarvik {

class MasterCharacterEntity;

class HomePresentboxFirstTimePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(HomePresentboxFirstTimePresenter)
public:
    using MasterCharacter = std::shared_ptr<MasterCharacterEntity>;
    // How long the reveal's rarity animation lasts before the pause that ends it.
    static constexpr double kRevealSeconds = 1.5;
    static constexpr double kHoldSeconds = 2.0;

    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Image> characterSpriteRenderer;
    engine::Ref<engine::Image> familiarImage;
    engine::Ref<engine::Image> newIcon;
    engine::Ref<engine::Image> filterWhite;

    VORNEX_PRESENTER_FIELDS(HomePresentboxFirstTimePresenter, characterNameText, weaponNameText,
                            characterSpriteRenderer, familiarImage, newIcon, filterWhite)
public:
    // The creation hook: what to show and what to run when the reveal ends.
    engine::Task Initialize(MasterCharacter resultCharacter, std::function<void()> onComplete);
    engine::Task ViewWillActive() override;
    engine::Task ViewDidDisplay() override;

    static std::string GetAnimatorStateName(CharacterRarityType rarity);
    static void PlayGachaAnimationSE(CharacterRarityType rarity);
    const std::string& PlayedState() const { return playedState_; }
    bool Completed() const { return completed_; }

private:
    static engine::Task ExecuteGachaAnimation(engine::Ref<HomePresentboxFirstTimePresenter> self);
    void Complete();
    CharacterReveal::Views RevealViews() const;
    void Bind();

    MasterCharacter resultCharacter;
    MasterCharacter currentMasterCharacter;
    std::function<void()> onComplete;
    std::string playedState_;
    bool completed_ = false;
    bool bound_ = false;
};

}  // namespace Tarvik
