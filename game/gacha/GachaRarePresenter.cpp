/*
 * Sets up one gacha's page and carries a tap on a draw button through to the result. Initialize
 * hides the draw and ticket buttons, then RefreshGachas shows those that fit the gacha and writes
 * their prices. A tap runs through OnClickGachaButton: open check, gems or ticket, confirmation,
 * storage snapshot, request; OnSuccessDrawGacha then pushes the result. The tapped button and the
 * snapshot stay in the object between those steps. The coroutines are static and hold a Ref to the
 * page, which they test after waits because the page can be gone by then.
 */
#include "game/gacha/GachaRarePresenter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/ext/ExString.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/data/master/MasterGachaStepupRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/ticket/TicketGacha_TicketSelectPresenter.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/validation/Validation.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// Switches the whole node, so the button's picture and texts go with it. A null component is
// skipped, which lets a scene leave a part out.
void Show(engine::Component* component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The paid-gems mark somewhere below a draw button.
engine::Node* PaidMark(engine::Button* button) {
    // Null when the button is missing or has no descendant named exactly "Paid"; the caller then
    // leaves the mark alone.
    if (!button) return nullptr;
    for (engine::Node* node : button->GetNode()->Descendants(false))
        if (node->Name() == "Paid") return node;
    return nullptr;
}

// The node's name decides between a single and a tenfold draw, so renaming that node in the scene
// would turn its tap into ten draws. A null button counts as not single.
bool IsOnceButton(const engine::Button* button) {
    return button && Vornex::EqualsIgnoreCase(Vornex::BindingCamelName(button->GetNode()->Name()),
                                              "gachaOnceButton");
}

}  // namespace

void GachaRarePresenter::Initialize(std::shared_ptr<MasterGachaEntity> gacha) {
    SetFieldsFromSceneNodes();
    masterGacha = std::move(gacha);
    if (expiredDate) expiredDate->SetActive(false);
    // The setters below only show what fits the gacha, so all five start hidden; otherwise a page
    // set up again for another gacha would keep the earlier one's buttons.
    for (engine::Button* button :
         {gachaOnceButton.Get(), gachaTenTimesButton.Get(), onlyPaidGemTenTimesButton.Get(),
          stepGachaButton.Get(), ticketButton.Get()})
        Show(button, false);
    SetDetailButtonEnabled(true);
    RefreshGachas();
}

void GachaRarePresenter::RefreshGachas() {
    if (!masterGacha) return;
    SetText(gachaNameText.Get(), masterGacha->Name().value_or(""));
    SetExpiredDate();
    SetOnceButton();
    SetTenTimesButton();
    RefreshHeldGems();
    // This comes before the step and ticket setters because both hide the button it may show. In
    // another order a step-up or ticket gacha could end up with two buttons.
    SetOnlyPaidGemTenTimesButton();
    SetStepButton();
    SetTicketButton();
}

void GachaRarePresenter::RefreshHeldGems() {
    SetText(heldFreeCurrencyText.Get(), UserItemRepository::FreeGemToString());
    SetText(heldPaidCurrencyText.Get(), UserItemRepository::PaidGemToString());
}

void GachaRarePresenter::SetExpiredDate() {
    // Outside the display time the date stays as Initialize left it, hidden.
    if (!masterGacha->IsDisplayTime()) return;
    if (expiredDate) expiredDate->SetActive(true);
    const Vornex::DateTime& end = masterGacha->EndDate();
    // Room for two digits and the terminator. Only the minute is padded, so 5 March, 9:05 reads
    // "3/5 9:05 まで".
    char minute[3];
    std::snprintf(minute, sizeof minute, "%02d", end.Minute());
    SetText(expiredDateText.Get(),
            Vornex::ExString::Format("{0}/{1} {2}:{3} まで", end.Month(), end.Day(), end.Hour(),
                                     std::string(minute)));
}

// One held ticket is enough to change the button from gems to the ticket's look. The quantity is
// then 1 even for ten draws, since a single ticket pays for the whole draw. A missing row counts
// like a quantity of zero.
void GachaRarePresenter::SetDrawButton(engine::Button* button, engine::Image* icon,
                                       engine::Text* quantity, std::int64_t ticketItem,
                                       const std::string& ticketIcon, int gems) {
    Show(button, true);
    engine::Node* paid = PaidMark(button);
    auto ticket = UserItemRepository::FindByItemType(ticketItem);
    if (!ticket || ticket->Quantity() <= 0) {
        if (auto* background = button ? button->GetNode()->GetComponent<engine::Image>() : nullptr)
            background->SetSprite(masterGacha->IsPaidGemOnly() ? paidCurrencyGachaButtonSprite
                                                               : freeCurrencyGachaButtonSprite);
        if (icon) icon->SetSprite(currencySprite);
        SetText(quantity, std::to_string(gems));
        if (paid) paid->SetActive(!masterGacha->IsFreeGem());
    } else {
        if (paid) paid->SetActive(false);
        if (icon) icon->SetSprite(ticketIcon);
        SetText(quantity, "1");
    }
}

void GachaRarePresenter::SetOnceButton() {
    if (!masterGacha->IsSingle()) return;
    SetDrawButton(gachaOnceButton.Get(), gachaOnceIcon.Get(), gachaOnceQuantity.Get(), kTicketUnit,
                  ticketSprite, masterGacha->RequiredGem());
}

void GachaRarePresenter::SetTenTimesButton() {
    if (!masterGacha->IsSingle()) return;
    // With a RequiredGem of 5 this shows 50, the same product ConfirmGachaWithGem charges for ten
    // draws; the two must stay in step.
    SetDrawButton(gachaTenTimesButton.Get(), gachaTenTimesIcon.Get(), gachaTenTimesQuantity.Get(),
                  kTicketTenUnit, ticketTenTimesSprite, masterGacha->RequiredGem() * 10);
}

void GachaRarePresenter::SetOnlyPaidGemTenTimesButton() {
    if (masterGacha->IsSingle()) return;
    Show(onlyPaidGemTenTimesButton.Get(), true);
    std::string price = std::to_string(masterGacha->RequiredGem() * 10);
    // The prefix marks a price that only paid gems can meet; a gacha that takes free gems shows
    // the bare number.
    SetText(onlyPaidGemTenTimesQuantityText.Get(),
            masterGacha->IsFreeGem() ? price : "(有償)   " + price);
}

void GachaRarePresenter::SetStepButton() {
    if (!GachaTypeExtensions::IsStepup(masterGacha->Type())) return;
    // A step-up gacha that is not single has just been given the ten-times button by the setter
    // before, so it is taken away again here.
    Show(onlyPaidGemTenTimesButton.Get(), false);
    Show(stepGachaButton.Get(), true);
    if (auto record = UserStepupGachaRepository::FindByGachaId(masterGacha->Id())) {
        // The record counts the steps already done, so a count of 2 shows step 3 and the price of
        // the row whose StepUpCount is 3. When no row has that number, the price stays "0".
        const int next = record->Count() + 1;
        SetText(stepCountText.Get(), std::to_string(next));
        std::string price = "0";
        if (auto steps = MasterGachaStepupRepository::FindAllByGachaId(masterGacha->Id()))
            for (auto& step : *steps)
                if (step->StepUpCount() == next) {
                    price = std::to_string(step->Price());
                    break;
                }
        SetText(stepGachaQuantity.Get(), price);
        return;
    }
    // Without a record the player is at the first step. Its price comes from the row with the
    // smallest StepUpCount, whatever order the rows arrive in: rows 3, 1, 2 give the price of step
    // 1.
    SetText(stepCountText.Get(), "1");
    // A step-up gacha without step rows has no price to show.
    std::shared_ptr<MasterGachaStepupEntity> lowest;
    if (auto steps = MasterGachaStepupRepository::FindAllByGachaId(masterGacha->Id()))
        for (auto& step : *steps)
            if (!lowest || step->StepUpCount() < lowest->StepUpCount()) lowest = step;
    SetText(stepGachaQuantity.Get(), lowest ? std::to_string(lowest->Price()) : "");
}

void GachaRarePresenter::SetTicketButton() {
    if (!GachaTypeExtensions::IsTicket(masterGacha->Type())) return;
    Show(onlyPaidGemTenTimesButton.Get(), false);
    Show(ticketButton.Get(), true);
    // One wait for the ticket button, however often the page is set up.
    ticketButtonTask_.Stop();
    // Set before arming, since ArmTicketButton does nothing without it. If the page is still
    // hidden, the flag lets OnEnable start the wait later.
    ticketButtonOffered_ = true;
    ArmTicketButton();
}

void GachaRarePresenter::OnEnable() {
    TarvikPresenter::OnEnable();
    ArmTicketButton();
}

// Called both from the set-up and from OnEnable, whichever comes last, so it has to tolerate being
// too early or a repeat: no ticket button offered yet, a wait already running, or a node that is
// not active in the hierarchy.
void GachaRarePresenter::ArmTicketButton() {
    if (!ticketButtonOffered_ || ticketButtonTask_.IsRunning() || !GetNode() ||
        !GetNode()->ActiveInHierarchy())
        return;
    ticketButtonTask_ = StartCoroutine(TicketButtonLoop(Self(this)));
}

engine::Task GachaRarePresenter::TicketButtonLoop(Self self) {
    while (self) {
        co_await self->OnAnimationClickAsCoroutine(self->ticketButton.Get());
        if (!self) co_return;
        // The ticket leads to its exchange: the tickets held, then a character for one.
        if (IsTapTarget(self->ticketButton.Get())) {
            Play(SoundNameEnum::SeOk001);
            co_await TicketGacha_TicketSelectPresenter::Open();
            if (!self) co_return;
        }
        // Gives up the frame before waiting again, so the loop cannot spin within one frame if the
        // wait returns at once.
        co_await engine::NextFrame();
    }
}

int GachaRarePresenter::RunningTicketButtonTasks() const {
    return ticketButtonTask_.IsRunning() ? 1 : 0;
}

void GachaRarePresenter::SetDetailButtonEnabled(bool enabled) {
    if (detailButton) detailButton->SetInteractable(enabled);
}

bool GachaRarePresenter::DetailButtonEnabled() const {
    return detailButton && detailButton->Interactable();
}

// The flag keeps a second call from adding another loop per button, which would handle one tap
// twice. The ticket button is not among them because TicketButtonLoop serves it.
void GachaRarePresenter::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    SubscribeButtonLoop(&GachaRarePresenter::OnClickStepButton);
    SubscribeButtonLoop(&GachaRarePresenter::OnClickDetailButton);
    SubscribeButtonLoop(&GachaRarePresenter::OnClickTenTimesButton);
    SubscribeButtonLoop(&GachaRarePresenter::OnClickOnlyPaidGemTenTimesButton);
    SubscribeButtonLoop(&GachaRarePresenter::OnClickOnceButton);
}

engine::Task GachaRarePresenter::OnClickOnceButton() {
    return OnClickGachaButton(Self(this), gachaOnceButton);
}
engine::Task GachaRarePresenter::OnClickTenTimesButton() {
    return OnClickGachaButton(Self(this), gachaTenTimesButton);
}
engine::Task GachaRarePresenter::OnClickOnlyPaidGemTenTimesButton() {
    return OnClickGachaButton(Self(this), onlyPaidGemTenTimesButton);
}
engine::Task GachaRarePresenter::OnClickStepButton() {
    return OnClickGachaButton(Self(this), stepGachaButton);
}
engine::Task GachaRarePresenter::OnClickDetailButton() {
    return Detail(Self(this));
}

std::int64_t GachaRarePresenter::nGachaTickets(int count) {
    // Any count other than 1 looks up the tenfold ticket, whereas ConfirmGachaWithTicket takes any
    // count other than 10 as single. They agree for 1 and 10, the two counts the click handler
    // passes.
    auto row = UserItemRepository::FindByItemType(count == 1 ? kTicketUnit : kTicketTenUnit);
    return row ? row->Quantity() : 0;
}

// The pair has three outcomes: a text is the question to ask, no text with true means the storage
// is full, and no text with false means too few gems. Gems are checked first, so a player short of
// both gets the false result.
std::pair<std::optional<std::string>, bool> GachaRarePresenter::ConfirmGachaWithGem(
    int drawCount) const {
    const std::int32_t cost = drawCount * masterGacha->RequiredGem();
    const bool freeGem = masterGacha->IsFreeGem();
    if (!Validation::UserItem::EnoughGems(cost, freeGem)) return {std::nullopt, false};
    if (GachaDraw::IsStorageFull(drawCount)) return {std::nullopt, true};
    const std::int64_t paid = UserItemRepository::PaidGemQuantity();
    const std::int64_t free = UserItemRepository::FreeGemQuantity();
    // The total is added up here: 30 paid and 20 free gems fill the last three places with 50, 30
    // and 20. The cost comes first, then the draw count.
    return {Vornex::ExString::Format(freeGem ? kGemMessage : kPaidGemMessage, cost, drawCount,
                                     paid + free, paid, free),
            false};
}

// Gives the same three outcomes as ConfirmGachaWithGem. The check asks for one ticket whatever the
// draw count.
std::pair<std::optional<std::string>, bool> GachaRarePresenter::ConfirmGachaWithTicket(
    int drawCount) const {
    const std::int64_t item = drawCount == 10 ? kTicketTenUnit : kTicketUnit;
    auto master = MasterItemRepository::FindById(item);
    auto held = UserItemRepository::FindByItemType(item);
    if (!Validation::UserItem::EnoughItems(master.get(), held, 1)) return {std::nullopt, false};
    if (GachaDraw::IsStorageFull(drawCount)) return {std::nullopt, true};
    return {Vornex::ExString::Format(drawCount == 10 ? kTenTicketMessage : kOnceTicketMessage,
                                     held ? held->Quantity() : 0),
            false};
}

engine::Task GachaRarePresenter::OnClickGachaButton(Self self, engine::Ref<engine::Button> button) {
    co_await self->OnAnimationClickAsCoroutine(button.Get());
    // The page may be gone after the click animation, so self is tested before any member is read.
    if (!self || !IsTapTarget(button.Get()) || !self->masterGacha) co_return;
    self->selectedButton = button;
    Play(SoundNameEnum::SeOk001);
    // The gacha can end while its page is open, so this is checked at the tap. The level is
    // refreshed after the notice, and no request is sent.
    if (!self->masterGacha->IsOpen()) {
        co_await DialogWait::ShowOk("確 認", kClosedMessage);
        co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
        co_return;
    }
    Vornex::LevelManager::SetActiveEventSystem(false);
    // The once button gives 1; the ten-times, paid-only and step buttons all give 10.
    const int drawCount = IsOnceButton(button.Get()) ? 1 : 10;
    // Tickets go before gems: with a fitting ticket held, gems are used only when the gacha is for
    // paid gems alone.
    const bool withGems = self->masterGacha->IsPaidGemOnly() || nGachaTickets(drawCount) <= 0;
    auto [message, storageFull] =
        withGems ? self->ConfirmGachaWithGem(drawCount) : self->ConfirmGachaWithTicket(drawCount);
    if (!message) {
        if (storageFull) co_await DialogWait::ShowOk("確 認", kStorageFullMessage);
        co_return;
    }
    // The dialog writes the answer through this shared flag. It starts as false, so a dialog that
    // ends without an answer counts as no.
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo("確 認", *message, yes);
    if (!self || !*yes) co_return;
    // Taken after the yes and before the request, because the result compares the drawn characters
    // with the storage as it stood before the draw.
    self->beforeUserStorageList = GachaResultInformation::SnapshotStorage();
    // Stays off through the request; Initialize turns it on again, RefreshGachas does not.
    self->SetDetailButtonEnabled(false);
    auto client = std::make_shared<DrawGachaHttpClient>(self->masterGacha->Id(), drawCount);
    // The callbacks hold the page by Ref and carry the draw count along, as the reply arrives
    // after this tap's checks are over.
    TarvikHttpClient::Callback onSuccess = [self, drawCount](Call call) {
        return OnSuccessDrawGacha(self, std::move(call), drawCount);
    };
    TarvikHttpClient::Callback onFailure = [self, drawCount](Call call) {
        return OnFailureDrawGacha(self, std::move(call), drawCount);
    };
    co_await client->CallRetryAPI(onSuccess, onFailure, false);
}

engine::Task GachaRarePresenter::OnSuccessDrawGacha(Self self, Call call, int drawCount) {
    if (!self) co_return;
    Vornex::LevelManager::SetActiveEventSystem(false);
    co_await DisplayBonus(self, drawCount);
    if (!self) co_return;
    co_await Vornex::FadeManager::FadeOut();
    if (!self) co_return;
    // Done behind the fade, so the changed prices, tickets and gems are not seen switching.
    self->RefreshGachas();
    // A missing call or reply becomes a null result, which ParseCharacterIds turns into no list,
    // and the result then has no characters.
    auto reply = call ? call->Result() : nullptr;
    auto ids = GachaResultInformation::ParseCharacterIds(reply ? reply->Result() : nullptr);
    // Built before the level is refreshed, while self is known to exist; nothing after that wait
    // touches the page.
    GachaResultInformation information(std::move(ids), self->beforeUserStorageList,
                                       IsOnceButton(self->selectedButton.Get()), false, false);
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
    GachaDraw::PushResult(std::move(information));
}

// Uses neither the page nor the reply, so it needs no test that the page still exists.
engine::Task GachaRarePresenter::OnFailureDrawGacha(Self, Call, int) {
    co_await Vornex::LevelManager::RefreshForeFrontMainLevel();
}

engine::Task GachaRarePresenter::DisplayBonus(Self self, int drawCount) {
    // The bonus belongs to tenfold draws only, and an id of zero or less means the gacha has none.
    // An item without a master row is passed over silently, and the result follows as usual.
    if (drawCount != 10 || !self->masterGacha || self->masterGacha->BonusItemId() <= 0) co_return;
    auto item = MasterItemRepository::FindById(self->masterGacha->BonusItemId());
    if (!item) co_return;
    co_await DialogWait::ShowOk("おまけ",
                                Vornex::ExString::Format(kBonusMessage, item->NameText(),
                                                         self->masterGacha->BonusItemQuantity()));
}

engine::Task GachaRarePresenter::Detail(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->detailButton.Get());
    // Opening the details needs a tap that counts and a gacha, since the entity is dereferenced
    // below.
    if (!self || !IsTapTarget(self->detailButton.Get()) || !self->masterGacha) co_return;
    Play(SoundNameEnum::SeOpen001);
    GachaDraw::PushDetail(*self->masterGacha);
}

}  // namespace Tarvik
