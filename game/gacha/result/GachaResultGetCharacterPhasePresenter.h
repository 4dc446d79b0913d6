// "GachaResult": one drawn character revealed, with a tap to go on and a skip past the rest.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/gacha/GachaResultInformation.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/CharacterReveal.h"

namespace Tarvik {

class GachaStateProcessor;

// Initialize must come before the view is displayed, or ViewDidDisplay starts no reveal. The
// public Refs are filled by SetFieldsFromSceneNodes.
class GachaResultGetCharacterPhasePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaResultGetCharacterPhasePresenter)
public:
    // Hidden at rest; Initialize shows it when the draw is not a single one.
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Image> characterSpriteRenderer;
    engine::Ref<engine::Image> characterLightSpriteRenderer;
    engine::Ref<engine::Image> familiarSkeletonData;
    engine::Ref<engine::Image> newIcon;
    engine::Ref<engine::Image> rarityImage;
    // Covers the view for RevealLength seconds, then Reveal hides it.
    engine::Ref<engine::Image> filterWhite;
    // Takes the tap that ends this reveal early.
    engine::Ref<engine::Button> screenSkipButton;

    VORNEX_PRESENTER_FIELDS(GachaResultGetCharacterPhasePresenter, skipButton, characterNameText,
                            weaponNameText, characterSpriteRenderer, characterLightSpriteRenderer,
                            familiarSkeletonData, newIcon, rarityImage, filterWhite,
                            screenSkipButton)

public:
    // How long each rarity's reveal animation runs, in seconds.
    static double RevealLength(CharacterRarityType rarity);
    static const char* GetAnimatorStateName(CharacterRarityType rarity);
    static void PlayGachaAnimationSE(CharacterRarityType rarity);

    engine::Task Initialize(GachaResultInformation::CharacterPair pair,
                            engine::Ref<GachaStateProcessor> processor);
    engine::Task ViewWillActive() override;
    engine::Task ViewDidDisplay() override;

    // Empty until a reveal has got its state, and it stays empty when the character can't be
    // shown.
    const char* AnimatorState() const { return animatorState_; }
    // True only after the skip button; a tap on the screen leaves it false.
    bool IsSkip() const { return isSkip; }
    const GachaResultInformation::CharacterPair& ResultCharacter() const { return resultCharacter; }

protected:
    void Awake() override;
    // The view is loaded hidden and a hidden component's tasks stop: the skip's wait starts
    // (again) each time the view is shown.
    void OnEnable() override;

private:
    using Self = engine::Ref<GachaResultGetCharacterPhasePresenter>;
    CharacterReveal::Views RevealViews() const;
    void PutAtRest();
    void ArmSkip();
    static engine::Task Reveal(Self self);
    static engine::Task WaitSkip(Self self);
    engine::Task OnClickScreen();
    static engine::Task ScreenTap(Self self);

    GachaResultInformation::CharacterPair resultCharacter;
    // Each ending tests this Ref and still pops the level if the processor is gone.
    engine::Ref<GachaStateProcessor> gachaStateProcessor;
    bool isSkip = false;
    bool initialized_ = false;
    // Set by the first of the three endings and not cleared again, so one view advances the
    // processor at most once.
    bool handedBack_ = false;
    // Remembers the offer, so that OnEnable can arm the wait for a view that was hidden during
    // Initialize.
    bool skipOffered_ = false;
    // Tells ArmSkip whether a wait still runs, so that showing the view again doesn't start a
    // second one.
    engine::TaskHandle skipWait_;
    // Keeps the pointer and no copy, so the name has to outlive the view.
    const char* animatorState_ = "";
};

}  // namespace Tarvik
