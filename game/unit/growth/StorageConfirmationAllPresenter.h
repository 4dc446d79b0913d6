// The bulk conversion of the rows the storage shows: use them all (EXP familiars only when
// switched in, no character past its additional-point cap), or all to EXP or ticket points;
// the result replaces the question.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/unit/growth/StorageConversion.h"

namespace Tarvik {

class ApiCallWait;

// The click hooks are members, while the work is declared as static coroutines that take a Self
// handle by value, so a coroutine can test the handle after a wait instead of relying on this.
class StorageConfirmationAllPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(StorageConfirmationAllPresenter)
public:
    static constexpr const char* kUsedAll = "使用可能な全てのキャラクターを使用しました";

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Node> useAllContents;
    engine::Ref<engine::Node> expContents;
    engine::Ref<engine::Text> totalExpQuantity;
    engine::Ref<engine::Node> ticketContents;
    engine::Ref<engine::Text> heldCurrentTicketQuantityText;
    engine::Ref<engine::Text> totalTicketQuantityText;
    engine::Ref<engine::Text> resultMessagetext;
    engine::Ref<engine::Button> useExpFamiliarButton;
    engine::Ref<engine::Node> checkImage;

    // The load hook, with the storage's shown list (read, never changed) and the type.
    engine::Task Initialize(std::shared_ptr<const StorageGridCellDataList> storageGridCellDataList,
                            StorageConfirmType selectedStorageConfirmType);
    std::vector<std::int64_t> GetPostStorageIdList() const;
    bool UseExpFamiliar() const { return useExpFamiliar_; }

    engine::Task OnClickUseExpFamiliarButton();
    engine::Task OnClickNoButton();
    engine::Task OnClickYesButton();
    engine::Task OnClickCloseButton();

    VORNEX_PRESENTER_FIELDS(StorageConfirmationAllPresenter, closeButton, yesButton, noButton,
                            useAllContents, expContents, totalExpQuantity, ticketContents,
                            heldCurrentTicketQuantityText, totalTicketQuantityText,
                            resultMessagetext, useExpFamiliarButton, checkImage)

private:
    using Self = engine::Ref<StorageConfirmationAllPresenter>;
    static engine::Task Switch(Self self);
    static engine::Task No(Self self);
    static engine::Task Yes(Self self);
    static engine::Task Close(Self self);
    // ticketsBefore has to be counted before the request goes out:
    // StorageConversion::TicketMessage reports the gain as the tickets held now minus this number.
    static engine::Task OnSuccessExchange(Self self, std::shared_ptr<ApiCallWait> call,
                                          std::int64_t ticketsBefore);
    // The ids arrive by value, so the coroutine keeps its own list of what was sent for as long as
    // it waits.
    static engine::Task OnFailure(Self self, std::shared_ptr<ApiCallWait> call,
                                  std::vector<std::int64_t> storageIdList);

    // Shared ownership keeps the list alive while this presenter holds it. The const covers the
    // list itself, not the rows its pointers lead to.
    std::shared_ptr<const StorageGridCellDataList> storageGridCellDataList_;
    // UseAll is only the starting value; the type handed to Initialize is the one the player
    // picked.
    StorageConfirmType selectedStorageConfirmType_ = StorageConfirmType::UseAll;
    // Off at the start, so EXP familiars join a bulk use only after the player asks for it.
    bool useExpFamiliar_ = false;
};

}  // namespace Tarvik
