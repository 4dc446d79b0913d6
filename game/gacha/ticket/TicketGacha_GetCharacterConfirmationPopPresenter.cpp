/*
 * Asks for confirmation of a ticket exchange, sends it and closes the whole exchange when it is
 * done. Yes snapshots the user's storage, marks the pop-up as used and calls the server; success
 * pushes the draw performance with that snapshot, and failure makes the pop-up usable again. The
 * isUseless flag links these steps: it blocks both buttons during the exchange and tells
 * ViewDidActive, on the return from the performance, to close every sub level.
 */
#include "game/gacha/ticket/TicketGacha_GetCharacterConfirmationPopPresenter.h"

#include <string>

#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterExchangeTicketRepository.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/api/ExchangeCharacterHttpClient.h"
#include "game/gacha/ticket/TicketGacha_CharacterSelectPresenter.h"
#include "game/gacha/ticket/TicketGacha_TicketSelectPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::Open(
    std::shared_ptr<MasterExchangeTicketEntity> exchangeTicket,
    engine::Ref<TicketGacha_CharacterSelectPresenter> select) {
    // The hook captures the row and the screen reference by value, because it runs later, when the
    // pushed level has loaded.
    auto& manager =
        Vornex::LevelManager::OnViewDidLoad([exchangeTicket, select](Vornex::LevelData& level) {
            auto* pop = level.FindPresenter<TicketGacha_GetCharacterConfirmationPopPresenter>();
            return pop ? pop->Initialize(exchangeTicket, select) : engine::Task();
        });
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::GachaTicketConfirmPop), false);
}

engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::Initialize(
    std::shared_ptr<MasterExchangeTicketEntity> ticket,
    engine::Ref<TicketGacha_CharacterSelectPresenter> select) {
    // The hook and ViewDidLoad can both arrive here; only the first call counts, so the buttons
    // are not subscribed twice and the chosen row is not overwritten by the fallback.
    if (initialized_) return {};
    initialized_ = true;
    SetFieldsFromSceneNodes();
    exchangeTicket = std::move(ticket);
    characterSelectPresenter = select;
    auto character = exchangeTicket ? exchangeTicket->MasterCharacter() : nullptr;
    if (characterIconImage && exchangeTicket)
        characterIconImage->SetSprite("Icon/chara_" +
                                      std::to_string(exchangeTicket->CharacterId()));
    if (messageText) {
        std::string name;
        if (character) {
            auto category = character->MasterCharacterCategory();
            // The category's name is preferred, and the character's own name serves only when
            // there is no category. A category without a name gives an empty string, not the
            // character's name.
            name = category ? category->Name().value_or("") : character->Name().value_or("");
        }
        // The name takes the place of {0}: for "A" the text is "A", a line break, then the
        // question.
        messageText->SetText(Vornex::ExString::Format(kMessage, name));
    }
    SubscribeButtonLoop(&TicketGacha_GetCharacterConfirmationPopPresenter::OnClickYesButton);
    SubscribeButtonLoop(&TicketGacha_GetCharacterConfirmationPopPresenter::OnClickNoButton);
    return {};
}

engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::ViewDidLoad() {
    // Opened without its hook: the first choice of the first exchange ticket held.
    if (initialized_) return {};
    std::shared_ptr<MasterExchangeTicketEntity> first;
    // A held ticket whose item has no exchange rows is passed over, so the search ends at the
    // first ticket that offers a character. If none does, first stays null and Yes does nothing.
    for (auto& held : TicketGacha_TicketSelectPresenter::HeldTickets()) {
        auto rows = MasterExchangeTicketRepository::FindAllByItemId(held->ItemId());
        if (rows && !rows->empty()) {
            first = rows->front();
            break;
        }
    }
    // There is no selection screen behind the pop-up on this path, hence the empty reference; the
    // uses of characterSelectPresenter test for it.
    return Initialize(first, {});
}

engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::ViewDidActive() {
    // Active again once the performance of the exchange has ended: the exchange is over. The
    // close waits for the stack's own change to end; it runs on the stack, since it takes this
    // pop-up with it.
    if (isUseless && !closing_) {
        // Set before the coroutine starts, so a further activation while the close is waiting does
        // not start a second one.
        closing_ = true;
        Vornex::LevelManager::Get().StartCoroutine(CloseExchange());
    }
    return {};
}

// Static and without a Self: it touches no member, so it can run on after the pop-up has been
// destroyed by its own pop.
engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::CloseExchange() {
    while (Vornex::LevelManager::IsTransitioningLevel()) co_await engine::NextFrame();
    co_await Vornex::LevelManager::PopAllSubLevelAsCoroutine(true);
}

engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::OnClickYesButton() {
    return Yes(Self(this));
}
engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::OnClickNoButton() {
    return No(Self(this));
}

engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::No(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->noButton.Get());
    // Once Yes has been accepted, No is ignored, so the pop-up cannot be popped while the exchange
    // is under way.
    if (!self || !IsTapTarget(self->noButton.Get()) || self->isUseless) co_return;
    Play(SoundNameEnum::SeCancel001);
    Vornex::LevelManager::PopSubLevel();
}

engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::Yes(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    // The isUseless test after the animation stops a second tap from sending the exchange twice:
    // the first tap sets the flag before it waits for the server.
    if (!self || !IsTapTarget(self->yesButton.Get()) || self->isUseless || !self->exchangeTicket)
        co_return;
    Play(SoundNameEnum::SeOk001);
    // Hides the selection screen for the duration of the exchange; the failure callback shows it
    // again.
    if (auto* select = self->characterSelectPresenter.Get()) select->GetNode()->SetActive(false);
    // Has to be taken before the request, so that the result carries the storage as it stood
    // before the exchanged character was added.
    self->beforeUserStorageList = GachaResultInformation::SnapshotStorage();
    self->isUseless = true;
    auto client = std::make_shared<ExchangeCharacterHttpClient>(self->exchangeTicket->Id());
    // The callbacks hold a Self instead of this, since the answer can arrive after the pop-up is
    // gone; both test it before use.
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait>) {
        return OnSuccess(self);
    };
    // A refused exchange took no ticket: the choice stands again, to try again or leave.
    TarvikHttpClient::Callback onFailure = [self](std::shared_ptr<ApiCallWait>) -> engine::Task {
        if (!self) return {};
        // Clearing the flag reopens both buttons and keeps the next ViewDidActive from closing the
        // exchange.
        self->isUseless = false;
        if (auto* select = self->characterSelectPresenter.Get()) select->GetNode()->SetActive(true);
        return {};
    };
    co_await client->CallRetryAPI(onSuccess, onFailure, false);
}

// Leaves isUseless set: when the performance pushed here ends and the pop-up becomes active again,
// that flag triggers the close.
engine::Task TicketGacha_GetCharacterConfirmationPopPresenter::OnSuccess(Self self) {
    if (!self || !self->exchangeTicket) co_return;
    // The performance takes a list of characters, so the single exchanged one is wrapped in a
    // vector of one id.
    GachaDraw::PushResult(GachaResultInformation(
        GachaResultInformation::CharacterIds(std::vector{self->exchangeTicket->CharacterId()}),
        self->beforeUserStorageList, true, false, true));
}

}  // namespace Tarvik
