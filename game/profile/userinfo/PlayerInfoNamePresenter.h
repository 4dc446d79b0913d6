// The name pop "UserInfoPlayerName" over the profile: Yes checks the typed name (not blank, no
// forbidden word, no one-byte character, not too long) and sends it; a refusal closes the pop
// and shows why. No closes it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/validation/NameValidator.h"

namespace Tarvik {

class PlayerInfoNamePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(PlayerInfoNamePresenter)
public:
    using ForbiddenType = NameValidator::ForbiddenType;

    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> inputText;

    engine::Task ViewDidLoad() override;

    // The forbidden words: the shipped list, or the given text.
    void ReadNGWordData();
    void ReadNGWordData(std::string_view text);
    // True, with the field emptied, when the entry holds a forbidden word.
    bool CheckNGWord();
    // Characters beyond the basic plane (emoji) never stay in the entry.
    void ValidateInput();

    engine::Task OnClickYesButton();
    engine::Task OnClickNoButton();
    static engine::Task ForbiddenPopUp(ForbiddenType type);

    VORNEX_PRESENTER_FIELDS(PlayerInfoNamePresenter, yesButton, noButton, inputField, inputText)

private:
    using Self = engine::Ref<PlayerInfoNamePresenter>;
    static engine::Task Yes(Self self);
    static engine::Task No(Self self);
    NameValidator validator_{ForbiddenWordList()};
};

}  // namespace Tarvik
