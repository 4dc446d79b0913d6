// The ticket exchange's question: exchange the ticket for the chosen character? Yes sends the
// exchange and plays the character's draw performance; once that ends, the exchange closes.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterExchangeTicketEntity.h"
#include "game/gacha/GachaResultInformation.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// A forward declaration is enough, as this header names the class only inside engine::Ref; the
// source file includes the full definition.
class TicketGacha_CharacterSelectPresenter;

class TicketGacha_GetCharacterConfirmationPopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TicketGacha_GetCharacterConfirmationPopPresenter)
public:
    engine::Ref<engine::Image> characterIconImage;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    VORNEX_PRESENTER_FIELDS(TicketGacha_GetCharacterConfirmationPopPresenter, characterIconImage,
                            messageText, yesButton, noButton)

public:
    // {0} receives the character's name when Initialize formats the text.
    static constexpr const char* kMessage = "{0}\nと交換しますか？";

    // Pushes the question over the character choice, which stays in view.
    static engine::Task Open(std::shared_ptr<MasterExchangeTicketEntity> exchangeTicket,
                             engine::Ref<TicketGacha_CharacterSelectPresenter> select);

    // Takes effect once; later calls return without changing anything. A null row is accepted, but
    // then Yes has nothing to send.
    engine::Task Initialize(std::shared_ptr<MasterExchangeTicketEntity> exchangeTicket,
                            engine::Ref<TicketGacha_CharacterSelectPresenter> select);
    engine::Task ViewDidLoad() override;
    // Does nothing on ordinary activations; it closes the exchange only while isUseless is set.
    engine::Task ViewDidActive() override;

    bool IsUseless() const { return isUseless; }
    const std::shared_ptr<MasterExchangeTicketEntity>& ExchangeTicket() const {
        return exchangeTicket;
    }

private:
    using Self = engine::Ref<TicketGacha_GetCharacterConfirmationPopPresenter>;
    engine::Task OnClickYesButton();
    engine::Task OnClickNoButton();
    static engine::Task Yes(Self self);
    static engine::Task No(Self self);
    static engine::Task OnSuccess(Self self);
    static engine::Task CloseExchange();

    std::shared_ptr<MasterExchangeTicketEntity> exchangeTicket;
    // May be empty, when the pop-up was opened without a selection screen behind it.
    engine::Ref<TicketGacha_CharacterSelectPresenter> characterSelectPresenter;
    // Filled when Yes is accepted and read in OnSuccess, so it has to survive the wait for the
    // server.
    GachaResultInformation::StorageRows beforeUserStorageList;
    // True from an accepted Yes until the server refuses the exchange; after a success it stays
    // true for good.
    bool isUseless = false;
    // Never reset, because the close it guards removes this pop-up as well.
    bool closing_ = false;
    bool initialized_ = false;
};

}  // namespace Tarvik
