// The party rename pop-up: an empty entry over the current name, forbidden and single-byte
// names refused with a dialog, an empty name turned into the party's default name.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/validation/ForbiddenWordList.h"
#include "game/shell/ui/validation/NameValidator.h"

namespace Tarvik {

class UnitRenamePartyNamePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitRenamePartyNamePresenter)
public:
    static constexpr const char* kForbiddenTitle = "禁止文言";
    static constexpr const char* kForbiddenMessage =
        "使用できない文言が含まれています。\nもう一度別の名前を入力してください。";
    static constexpr int kCharacterLimit = 10;

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> inputText;
    engine::Ref<engine::Text> placeHolderText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    engine::Task Initialize();
    engine::Task ViewDidLoad() override;

    // The default name's number: "１" .. "９", "１０" for party number 9, "９９" otherwise.
    static std::string GetFullWidthPartyNumber(std::int32_t partyNumber);
    static std::string DefaultName(std::int32_t partyNumber);
    // The list matched the text: the entry is emptied.
    bool CheckNGWord();
    void ReadNGWordData(std::string_view text);

    VORNEX_PRESENTER_FIELDS(UnitRenamePartyNamePresenter, inputField, inputText, placeHolderText,
                            yesButton, noButton)

private:
    using Self = engine::Ref<UnitRenamePartyNamePresenter>;
    engine::Task OnClickYesButton();
    engine::Task OnClickNoButton();
    static engine::Task ForbiddenPopUp();
    void WireInput();

    ForbiddenWordList ngWordDataList_;
    bool initialized_ = false;
};

}  // namespace Tarvik
