// The name panel of "TutorialUser": the player's name and gender, checked, stored on the
// server, and the tutorial's last screen handed back to the state machine.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/validation/NameValidator.h"
#include "game/tutorial/TutorialSwipeHandler.h"

namespace Tarvik {

class TutorialUserNamePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialUserNamePresenter)
public:
    using ForbiddenType = NameValidator::ForbiddenType;
    static constexpr const char* kDefaultName = "ななし";

    engine::Ref<TutorialSwipeHandler> swipeHandler;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> okButton;

    TutorialUserNamePresenter() = default;
    TutorialUserNamePresenter(const TutorialUserNamePresenter& other) : TarvikPresenter(other) {}

    void Initialize();
    // The forbidden words; the shipped list unless a caller gives its own.
    void ReadNGWordData(std::optional<std::string> text = std::nullopt);
    // Empties the field and answers true when the name holds a forbidden word.
    bool CheckNGWord();
    std::string Name() const;

    VORNEX_PRESENTER_FIELDS(TutorialUserNamePresenter, swipeHandler, inputField, okButton)

private:
    engine::Task OnClickOkButton();
    static engine::Task Ok(engine::Ref<TutorialUserNamePresenter> self);
    static engine::Task OnSexStored(engine::Ref<TutorialUserNamePresenter> self);
    static engine::Task OnNameStored(engine::Ref<TutorialUserNamePresenter> self);

    NameValidator validator{ForbiddenWordList()};
    bool started = false;
    bool nameStored = false;
};

}  // namespace Tarvik
