// The confirmation of one stored character: use it, or exchange it for EXP or ticket points,
// alone or with every stored row of the same character; the request and its result in place.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/sound/SoundNameEnum.h"
#include "game/unit/growth/StorageConversion.h"

namespace Tarvik {

class ApiCallWait;

// The stored character's picture, names and rarity.
class StorageconfirmCharacterPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(StorageconfirmCharacterPresenter)
public:
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> characterWeaponNameText;
    // The order carries meaning: entry i is the icon for rarity i + 1.
    std::vector<engine::Ref<engine::Node>> rarityIconList;

    void Initialize(const StorageGridCellData* storageData);
    void SetRarityType(int rarityType);

    // Points a cloned component at the clone's own children instead of the original's. A new
    // reference field has to be added here as well as to the bind list below.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(characterIcon);
        map.Remap(characterNameText);
        map.Remap(characterWeaponNameText);
        for (auto& n : rarityIconList) map.Remap(n);
    }

    VORNEX_BIND_FIELDS(StorageconfirmCharacterPresenter, characterIcon, characterNameText,
                       characterWeaponNameText, rarityIconList)
};

// One layout serves three stages, menu, question and result, by showing and hiding nodes. The
// private fields carry the choice from one stage to the next, and the values noted before the
// request into the result.
class StorageConfirmationPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(StorageConfirmationPresenter)
public:
    // {0} is the number of stored rows of this character, whatever part of them a use could take.
    static constexpr const char* kHeldFormat = "現在、{0}体もっています";
    // {0} is the number of rows that will really be sent after the cap, so it can be lower than
    // the held count.
    static constexpr const char* kUseConfirmFormat =
        "こちらのキャラクターを{0}体使用します\nよろしいですか？";

    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    // Shown only when Yes and No are hidden.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<StorageconfirmCharacterPresenter> storageconfirmCharacterPresenter;
    // The "×n" mark, visible only while the collect switch is on.
    engine::Ref<engine::Text> numberOfCharacterText;
    engine::Ref<engine::Text> heldNumberOfCharacterText;
    engine::Ref<engine::Node> menuButtons;
    engine::Ref<engine::Button> useButton;
    // Sits beside useButton and shows it as disabled when the character has reached the
    // additional-point cap.
    engine::Ref<NormalButtonChanger> useNormalButtonChanger;
    engine::Ref<engine::Button> expButton;
    engine::Ref<engine::Button> ticketButton;
    // Offered only when more than one row of the character is stored, and hidden for good once a
    // conversion is chosen.
    engine::Ref<engine::Button> collectCharactersButton;
    engine::Ref<engine::Node> collectCharactersCheckImage;
    engine::Ref<engine::Node> tickectContents;
    // The forecast balance: points held now plus one for each row to be exchanged.
    engine::Ref<engine::Text> totalTicketQuantityText;
    engine::Ref<engine::Text> heldCurrentTicketQuantityText;
    engine::Ref<engine::Node> expContents;
    // The EXP this exchange would yield, not the balance after it.
    engine::Ref<engine::Text> totalExpQuantityText;
    // The question for using the tapped row alone; useCorrectContents replaces it when the
    // duplicates are collected.
    engine::Ref<engine::Node> useContents;
    engine::Ref<engine::Node> useCorrectContents;
    engine::Ref<engine::Text> useCorrectTotalAdditionalPointText;
    engine::Ref<engine::Text> useCorrectCurrentAdditionalPointText;
    engine::Ref<engine::Text> useCorrectConfirmText;
    // Exactly one of this and useGrowthResultMessage is shown after a use, depending on whether
    // the character was new when the dialog opened.
    engine::Ref<engine::Node> useNewCharacterResultMessage;
    engine::Ref<engine::Node> useGrowthResultMessage;
    engine::Ref<engine::Text> useGrowthTotalAdditionalPointText;
    engine::Ref<engine::Text> useGrowthAdditionalPointText;

    engine::Task ViewDidCreate() override;
    // The load hook: keeps the tapped row and fills the menu.
    engine::Task Initialize(std::shared_ptr<StorageGridCellData> selectedStorageGridCellData);
    // The ids the request carries (rows without a master row left out).
    std::vector<std::int64_t> GetPostStorageIdList() const;
    // True shows Close alone, false shows Yes and No.
    void SetActiveConfirmationButtons(bool activeCloseButton);

    StorageConfirmType SelectedType() const { return selectedStorageConfirmType_; }
    // True when the conversion covers every stored row of the same character instead of only the
    // tapped one.
    bool IsCorrectCharacters() const { return isCorrectCharacters_; }

    engine::Task OnClickExpButton();
    engine::Task OnClickTicketButton();
    engine::Task OnClickNoButton();
    engine::Task OnClickYesButton();
    engine::Task OnClickCollectCharactersButton();
    engine::Task OnClickCloseButton();
    engine::Task OnClickUseButton();

    VORNEX_PRESENTER_FIELDS(StorageConfirmationPresenter, yesButton, noButton, closeButton,
                            storageconfirmCharacterPresenter, numberOfCharacterText,
                            heldNumberOfCharacterText, menuButtons, useButton,
                            useNormalButtonChanger, expButton, ticketButton,
                            collectCharactersButton, collectCharactersCheckImage, tickectContents,
                            totalTicketQuantityText, heldCurrentTicketQuantityText, expContents,
                            totalExpQuantityText, useContents, useCorrectContents,
                            useCorrectTotalAdditionalPointText,
                            useCorrectCurrentAdditionalPointText, useCorrectConfirmText,
                            useNewCharacterResultMessage, useGrowthResultMessage,
                            useGrowthTotalAdditionalPointText, useGrowthAdditionalPointText)

private:
    using Self = engine::Ref<StorageConfirmationPresenter>;
    // The button is passed along so that Choose and Pop can each serve several handlers and still
    // check after the wait that the one tapped is a valid target.
    static engine::Task Choose(Self self, engine::Button* button, StorageConfirmType type);
    static engine::Task Yes(Self self);
    static engine::Task Pop(Self self, engine::Button* button, SoundNameEnum sound);
    static engine::Task Collect(Self self);
    static engine::Task OnSuccessApi(Self self, std::shared_ptr<ApiCallWait> call);
    static engine::Task OnFailureApi(Self self, std::shared_ptr<ApiCallWait> call,
                                     std::vector<std::int64_t> storageIdList);
    // sentToPresentBox is the quantity that went to the present box; it affects only the exchange
    // messages.
    static engine::Task ExecuteDidStorageApi(Self self, std::int64_t sentToPresentBox);
    void SetNumberOfCharacterContents();

    // Means nothing until Choose has run: UseAll is merely the default, so read it only from the
    // question onwards.
    StorageConfirmType selectedStorageConfirmType_ = StorageConfirmType::UseAll;
    // Changes only while the menu is open, because Choose hides the switch that toggles it.
    bool isCorrectCharacters_ = false;
    // Set once in Initialize and not refreshed, so it still describes the state before the use
    // when the result is shown.
    bool wasNew_ = false;
    // May be null. The methods then work with a count of 0 and an empty id list, so Yes has
    // nothing to send.
    std::shared_ptr<StorageGridCellData> selectedStorageGridCellData_;
    // This and beforeAdditionalPoint_ are valid only after Yes has written them just before
    // sending; the result texts measure against them.
    std::int64_t beforeWeaponTicketCount_ = 0;
    std::int32_t beforeAdditionalPoint_ = 0;
};

}  // namespace Tarvik
