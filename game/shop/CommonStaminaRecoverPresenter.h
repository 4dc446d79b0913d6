// "CommonStaminaPop": a full bar of stamina for one stamina item or 100 gems.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Holds the popup's scene references and the payment path chosen when it opens. Initialize sets
// path_ and itemName_, which the yes button's coroutines use later, so it must run before a press
// is handled; ViewDidLoad calls it when no hook has. The static coroutines take a Ref so that they
// can notice the popup closing during a wait.
class CommonStaminaRecoverPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CommonStaminaRecoverPresenter)
public:
    static constexpr std::int64_t kStaminaItem = 30101;
    // The prompt and result texts spell out 100 themselves, so a new price has to be changed there
    // as well.
    static constexpr std::int64_t kGemPrice = 100;
    static constexpr const char* kTitle = "スタミナ回復";
    static constexpr const char* kStaminaShortage = "スタミナが不足しています\n\n";

    enum class Path { Item, Gem };

    CommonStaminaRecoverPresenter() = default;
    // Leaves the flags, path and item name at their defaults, so a clone binds and subscribes for
    // itself.
    CommonStaminaRecoverPresenter(const CommonStaminaRecoverPresenter& other)
        : TarvikPresenter(other),
          yesButton(other.yesButton),
          noButton(other.noButton),
          closeButton(other.closeButton),
          titleText(other.titleText),
          contentsText(other.contentsText) {}
    // Moves the copied references to the clone's own nodes; a new scene field belongs here and in
    // the copy constructor.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(yesButton);
        map.Remap(noButton);
        map.Remap(closeButton);
        map.Remap(titleText);
        map.Remap(contentsText);
    }

    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentsText;

    engine::Task ViewDidLoad() override;
    // Run from the push's view-did-load hook; ends at once.
    engine::Task Initialize(bool fromStaminaButton);
    // Pushes the pop-up over the current screen, set up for where it was opened from.
    static void Push(bool fromStaminaButton);
    void SetActiveCloseButton(bool active);
    Path RecoverPath() const { return path_; }

    engine::Task OnClickNoButton();
    engine::Task OnClickCloseButton();
    engine::Task OnClickYesButton();

    VORNEX_PRESENTER_FIELDS(CommonStaminaRecoverPresenter, yesButton, noButton, closeButton,
                            titleText, contentsText)

private:
    void Bind();
    static engine::Task Pop(engine::Ref<CommonStaminaRecoverPresenter> self,
                            engine::Ref<engine::Button> button);
    static engine::Task Yes(engine::Ref<CommonStaminaRecoverPresenter> self);
    static engine::Task Recover(engine::Ref<CommonStaminaRecoverPresenter> self, Path path);

    bool bound_ = false;
    // Set by the first Initialize; it also tells ViewDidLoad that the popup is already set up.
    bool armed_ = false;
    Path path_ = Path::Gem;
    std::string itemName_;
};

}  // namespace Tarvik
