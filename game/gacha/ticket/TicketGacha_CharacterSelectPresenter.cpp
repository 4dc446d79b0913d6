/*
 * Runs the screen on which a ticket's holder picks the character to exchange for. Open pushes the
 * level and passes the ticket to Initialize, which builds the cells, shows the details of the
 * first choice and starts the button loops. currentSelectTicket is the shared state: cell creation
 * sets it first, cell taps replace it, and the details and Done read it. Done passes it to the
 * confirmation pop-up, while Close pops this screen.
 */
#include "game/gacha/ticket/TicketGacha_CharacterSelectPresenter.h"

#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/master/MasterExchangeTicketRepository.h"
#include "game/gacha/ticket/TicketGacha_GetCharacterConfirmationPopPresenter.h"
#include "game/gacha/ticket/TicketGacha_TicketSelectPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task TicketGacha_CharacterSelectPresenter::Open(std::shared_ptr<UserItemEntity> ticket) {
    // The ticket is captured by value, so the hook keeps it alive until the level has loaded. A
    // level without this presenter yields an empty task instead of failing.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([ticket](Vornex::LevelData& level) {
        auto* select = level.FindPresenter<TicketGacha_CharacterSelectPresenter>();
        return select ? select->Initialize(ticket) : engine::Task();
    });
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::GachaTicketCharacterSelect), true);
}

engine::Task TicketGacha_CharacterSelectPresenter::Initialize(
    std::shared_ptr<UserItemEntity> ticket) {
    // Both the hook of Open and ViewDidLoad lead here, and the first call wins. Without the guard
    // a second call would clone the cells again, subscribe both buttons twice and could replace
    // the ticket.
    if (initialized_) return {};
    initialized_ = true;
    SetFieldsFromSceneNodes();
    userItem = std::move(ticket);
    // CreateCell makes the first row the current choice, so it has to run before UpdateDetails,
    // which would otherwise find nothing to show.
    CreateCell();
    UpdateDetails();
    SubscribeButtonLoop(&TicketGacha_CharacterSelectPresenter::OnClickDoneButton);
    SubscribeButtonLoop(&TicketGacha_CharacterSelectPresenter::OnClickCloseButton);
    return {};
}

engine::Task TicketGacha_CharacterSelectPresenter::ViewDidLoad() {
    // Opened without its hook: the first exchange ticket held.
    if (initialized_) return {};
    auto held = TicketGacha_TicketSelectPresenter::HeldTickets();
    // With no ticket held, Initialize still runs with null: no cells are made, but the buttons
    // work and the screen can be closed.
    return Initialize(held.empty() ? nullptr : held.front());
}

// Clones the source cell once per exchange row of the ticket's item. Nothing is cleared first, so
// a second call would append the same rows again.
void TicketGacha_CharacterSelectPresenter::CreateCell() {
    TicketGacha_CharacterCellPresenter* source = characterCell.Get();
    // The source and the cursor are hidden before the early returns below, so a screen without a
    // ticket or rows shows neither a blank cell nor a stray mark.
    if (source) source->GetNode()->SetActive(false);
    if (engine::Node* cursor = selectedCursor.Get()) cursor->SetActive(false);
    if (!userItem || !source || !characterCellRootTransform) return;
    auto rows = MasterExchangeTicketRepository::FindAllByItemId(userItem->ItemId());
    if (!rows) return;
    for (const auto& row : *rows) {
        engine::Node* node =
            engine::Instantiate(source->GetNode(), characterCellRootTransform.Get());
        if (!node) continue;
        auto* cell = node->GetComponent<TicketGacha_CharacterCellPresenter>();
        cell->Initialize(row, Self(this));
        cells_.emplace_back(cell);
        // True only until a row has been taken as the choice, so with three rows the first cell
        // gets the mark and the other two leave it there.
        if (!currentSelectTicket) {
            currentSelectTicket = row;
            // The mark starts on the first choice, wherever the layout left it.
            if (engine::Node* cursor = selectedCursor.Get()) {
                cursor->SetParent(node, false);
                cursor->SetLocalPosition({0, 0, 0});
                cursor->SetLocalScale({1, 1, 1});
                cursor->SetActive(true);
            }
        }
    }
}

// Each panel is optional and is skipped when its reference is empty. The local shared pointer
// keeps the character alive while the panels receive its raw pointer.
void TicketGacha_CharacterSelectPresenter::UpdateDetails() {
    auto character = currentSelectTicket ? currentSelectTicket->MasterCharacter() : nullptr;
    if (!character) return;
    if (auto* detail = unitDetailPresenter.Get()) detail->SetUnitDetail(character.get());
    if (auto* target = unitTargetIconPresenter.Get()) target->SetElementIconList(character.get());
    if (auto* skill = unitSkillIconPresenter.Get()) skill->SetSkillIconList(character.get());
}

engine::Task TicketGacha_CharacterSelectPresenter::OnClickDoneButton() {
    return Done(Self(this));
}
engine::Task TicketGacha_CharacterSelectPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

// Static with its own Self, because the screen may be gone once the click animation ends; self is
// therefore tested again before any member is read.
engine::Task TicketGacha_CharacterSelectPresenter::Done(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->doneButton.Get());
    // The button is checked after the animation, since it may have stopped being a valid tap
    // target meanwhile. Without a choice there is nothing to confirm, so the tap ends silently.
    if (!self || !IsTapTarget(self->doneButton.Get()) || !self->currentSelectTicket) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    co_await TicketGacha_GetCharacterConfirmationPopPresenter::Open(self->currentSelectTicket,
                                                                    self);
}

engine::Task TicketGacha_CharacterSelectPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    // The same check after the wait keeps a late tap from popping a level when this screen is no
    // longer the one being tapped.
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeCancel001));
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
