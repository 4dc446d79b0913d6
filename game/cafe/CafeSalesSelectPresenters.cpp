/*
 * Takes the player through choosing and starting an outing in three steps: a kind, one of that
 * kind's released places, and a yes in the start popup. The first two steps push the next screen
 * as a sub-level and hand it one number, the kind and then the place id; the popup sends that id
 * to the server. A successful start pops all the sub-levels, while a no takes away just the popup.
 * The tap handlers await the button's click animation first, then go on only if the screen still
 * exists and the button is still a tap target.
 */
#include "game/cafe/CafeSalesSelectPresenters.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/bridges/LocalPushManager.h"
#include "game/cafe/CafeSalesHttpClients.h"
#include "game/cafe/ExCafeStaffSalesType.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/ItemCategoryType.h"
#include "game/shell/core/enums/ItemType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// Goes by the category of the item the row names, so a row whose item has no master row counts as
// no experience.
bool IsExperience(const MasterCafeStaffSalesRewardEntity& row) {
    auto item = MasterItemRepository::FindById(row.ItemId());
    return item && item->CategoryId() == ItemCategoryType::Experience;
}

}  // namespace

// ---- the kinds ----

engine::Task CafeSalesSelectCategoryPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&CafeSalesSelectCategoryPresenter::WaitForClickOfCategory01);
    SubscribeButtonLoop(&CafeSalesSelectCategoryPresenter::WaitForClickOfCategory02);
    SubscribeButtonLoop(&CafeSalesSelectCategoryPresenter::WaitForClickOfCategory03);
    return {};
}

engine::Task CafeSalesSelectCategoryPresenter::WaitForClickOfCategory01() {
    return Choose(engine::Ref(this), categoryButton01.Get(), CafeStaffSalesType::HandshakeSession);
}
engine::Task CafeSalesSelectCategoryPresenter::WaitForClickOfCategory02() {
    return Choose(engine::Ref(this), categoryButton02.Get(), CafeStaffSalesType::Gravure);
}
engine::Task CafeSalesSelectCategoryPresenter::WaitForClickOfCategory03() {
    return Choose(engine::Ref(this), categoryButton03.Get(), CafeStaffSalesType::Live);
}

// Static, with the screen passed as a Ref by value: the screen can be destroyed while the
// animation is awaited, and a member coroutine would then go on with a dangling this.
engine::Task CafeSalesSelectCategoryPresenter::Choose(
    engine::Ref<CafeSalesSelectCategoryPresenter> self, engine::Button* button,
    CafeStaffSalesType type) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // self is tested before the button, so nothing of a destroyed screen is used. Both tests have
    // to follow the await, since what held at the tap may no longer hold after the animation.
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    co_await ScreenEntrance::PushSubLevelAsCoroutine(LevelState::CafeSalesSelectPlace,
                                                     static_cast<std::int64_t>(type), true);
}

// ---- one place ----

std::vector<std::shared_ptr<MasterCafeStaffSalesRewardEntity>>
CafeSalesSelectPlaceNodePresenter::PreviewRows(std::int64_t placeId) {
    // Works in two passes over the same rows. With A at rate 10, an experience row at 5, B at 30
    // and A again at 20, the first pass takes the experience row, the sort gives B 30, A 20, A 10,
    // experience 5, and the second pass adds B and A once: experience, B, A.
    std::vector<std::shared_ptr<MasterCafeStaffSalesRewardEntity>> added;
    auto rows = MasterCafeStaffSalesRewardRepository::FindAllByCafeStaffSalesPlaceId(placeId);
    if (!rows) return added;
    // Takes the first experience row in repository order, whatever its drop rate. Further ones are
    // left out here by the break and below by the IsExperience test, so at most one is shown.
    for (const auto& row : *rows)
        if (row && IsExperience(*row)) {
            added.push_back(row);
            break;
        }
    // Sorts a separate list of pointers, so the repository's rows keep their order. Null rows are
    // dropped here, which lets the comparison dereference without a test.
    std::vector<std::shared_ptr<MasterCafeStaffSalesRewardEntity>> sorted;
    for (const auto& row : *rows)
        if (row) sorted.push_back(row);
    // Stable, so rows with equal drop rates stay in repository order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->ItemDropRate() > b->ItemDropRate();
    });
    for (const auto& row : sorted) {
        // The experience row counts toward the limit: with one there is room for four other items,
        // without one for five.
        if (added.size() >= MaxItemCount) break;
        // A reward naming an item the master table lacks has no icon to show.
        if (!MasterItemRepository::FindById(row->ItemId()) || IsExperience(*row)) continue;
        // Compares item ids, not rows. As the list is sorted by falling rate, an item listed twice
        // takes the position of its higher rate.
        const bool known = std::any_of(added.begin(), added.end(),
                                       [&](const auto& a) { return a->ItemId() == row->ItemId(); });
        if (!known) added.push_back(row);
    }
    return added;
}

// Runs on a fresh copy of the hidden template. The fields have to be resolved first, and
// masterPlace set before CreateRewardContents, which reads it. A place without a master row gives
// an empty name and no rewards.
void CafeSalesSelectPlaceNodePresenter::Initialize(std::int64_t placeId) {
    SetFieldsFromSceneNodes();
    button = engine::Ref<engine::Button>(GetNode()->GetComponent<engine::Button>());
    // The copy comes from a template that was switched off, so it is switched on here.
    GetNode()->SetActive(true);
    GetNode()->SetName("Place" + std::to_string(placeId));
    masterPlace = MasterCafeStaffSalesPlaceRepository::FindById(placeId);
    if (engine::Text* label = placeNameText.Get())
        label->SetText(masterPlace ? masterPlace->Name().value_or("") : "");
    CreateRewardContents();
    // The flag keeps a second tap loop from being subscribed on the same button, which would
    // handle one tap twice.
    if (!tapLoopStarted_ && button) {
        tapLoopStarted_ = true;
        SubscribeButtonLoop(&CafeSalesSelectPlaceNodePresenter::PressedPlaceContent);
    }
}

// Clones the reward template once per preview row, under the template's own parent. The template
// itself stays hidden and serves as the pattern only.
void CafeSalesSelectPlaceNodePresenter::CreateRewardContents() {
    engine::Node* templateNode = rewardNode.Get();
    if (!templateNode || !masterPlace) return;
    templateNode->SetActive(false);
    for (const auto& row : PreviewRows(masterPlace->Id())) {
        auto item = MasterItemRepository::FindById(row->ItemId());
        const bool experience = item && item->CategoryId() == ItemCategoryType::Experience;
        // Experience is drawn with the icon of ItemType::Exp instead of the row's own item, while
        // the node name keeps the row's id: an experience row for item 57 becomes "item57" but
        // shows the Exp icon.
        const std::int64_t shownId =
            experience ? static_cast<std::int64_t>(ItemType::Exp) : row->ItemId();
        engine::Node* copy = engine::Instantiate(templateNode, templateNode->Parent());
        copy->SetActive(true);
        copy->SetName("item" + std::to_string(row->ItemId()));
        engine::Image* icon = nullptr;
        // Looks at direct children only and stops at the first one named "Icon" that has an Image.
        // A copy without one keeps the template's look.
        for (std::size_t i = 0; i < copy->ChildCount() && !icon; ++i)
            if (copy->GetChild(i)->Name() == "Icon")
                icon = copy->GetChild(i)->GetComponent<engine::Image>();
        if (!icon) continue;
        auto shown = MasterItemRepository::FindById(shownId);
        const std::string fallback = "Icon/item_" + std::to_string(shownId);
        icon->SetSprite(shown ? UnitIcons::DrawnSpriteName(
                                    shown->LoadIconSprite(AssetBundleCategoryType::Cafe), fallback)
                              : fallback);
    }
}

engine::Task CafeSalesSelectPlaceNodePresenter::PressedPlaceContent() {
    return Pressed(engine::Ref(this));
}

engine::Task CafeSalesSelectPlaceNodePresenter::Pressed(
    engine::Ref<CafeSalesSelectPlaceNodePresenter> self) {
    engine::Button* pressed = self->button.Get();
    co_await self->OnAnimationClickAsCoroutine(pressed);
    // Without a master row there is no id to open the popup with, so the tap ends after its
    // animation.
    if (!self || !IsTapTarget(pressed) || !self->masterPlace) co_return;
    Play(SoundNameEnum::SeOpen001);
    co_await ScreenEntrance::PushSubLevelAsCoroutine(LevelState::CafeSalesStartPopup,
                                                     self->masterPlace->Id(), false);
}

// ---- the list ----

engine::Task CafeSalesSelectPlacePresenter::Initialize(CafeStaffSalesType cafeSalesType) {
    SetFieldsFromSceneNodes();
    CafeSalesSelectPlaceNodePresenter* templateEntry = placeNode.Get();
    // Set before the template is checked, so the heading appears even when no entries can be
    // built.
    if (engine::Text* heading = category.Get())
        heading->SetText(Vornex::ExString::Format("{0}時間の\n{1}だ",
                                                  ExCafeStaffSalesType::ToHour(cafeSalesType),
                                                  ExCafeStaffSalesType::ToName(cafeSalesType)));
    if (!templateEntry) return {};
    engine::Node* templateNode = templateEntry->GetNode();
    templateNode->SetActive(false);
    // Clears the active siblings of the template; it was switched off just above, and inactive
    // siblings are left alone. Counting down keeps the remaining indices valid if a child leaves
    // the list at once: three children are visited as 2, 1, 0.
    if (engine::Node* parent = templateNode->Parent())
        for (std::size_t i = parent->ChildCount(); i-- > 0;)
            if (engine::Node* child = parent->GetChild(i);
                child != templateNode && child->ActiveSelf())
                engine::Destroy(child);
    auto places = MasterCafeStaffSalesPlaceRepository::GetReleacedPlace(cafeSalesType);
    if (!places) return {};
    // Entries go into the scroll view's content, or beside the template when there is no scroll
    // view or it has no content.
    engine::Node* content = scrollRect && scrollRect->Content() ? scrollRect->Content()->GetNode()
                                                                : templateNode->Parent();
    for (const auto& place : *places) {
        if (!place) continue;
        engine::Node* copy = engine::Instantiate(templateNode, content);
        copy->SetActive(true);
        if (auto* entry = copy->GetComponent<CafeSalesSelectPlaceNodePresenter>())
            entry->Initialize(place->Id());
    }
    return {};
}

// Reads the entries back from the scene instead of keeping a list, so the result follows the
// content's child order. The template and switched-off nodes are skipped.
std::vector<CafeSalesSelectPlaceNodePresenter*> CafeSalesSelectPlacePresenter::Entries() const {
    std::vector<CafeSalesSelectPlaceNodePresenter*> out;
    CafeSalesSelectPlaceNodePresenter* templateEntry = placeNode.Get();
    engine::Node* content =
        scrollRect && scrollRect->Content() ? scrollRect->Content()->GetNode() : nullptr;
    if (!content) return out;
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        if (auto* entry = content->GetChild(i)->GetComponent<CafeSalesSelectPlaceNodePresenter>();
            entry && entry != templateEntry && entry->GetNode()->ActiveSelf())
            out.push_back(entry);
    return out;
}

// Resolves the fields itself, so it doesn't depend on Initialize having run. pinned_ is set only
// once a scroll view is found; until then a later call tries again, and afterwards no second
// listener is added.
void CafeSalesSelectPlacePresenter::PinToTop() {
    SetFieldsFromSceneNodes();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || pinned_) return;
    pinned_ = true;
    engine::Ref<engine::ScrollRect> ref(scroll);
    // Answers a change of the scroll position by setting it back to 1. The test against 1 keeps
    // that set from leading to another one.
    scroll->OnValueChanged().AddListener(this, [ref](engine::Vector2) {
        if (ref && ref->VerticalNormalizedPosition() != 1) ref->SetVerticalNormalizedPosition(1);
    });
}

engine::Task CafeSalesSelectPlacePresenter::ViewWillAppear() {
    PinToTop();
    return {};
}

engine::Task CafeSalesSelectPlacePresenter::ViewWillDisappear() {
    PinToTop();
    return {};
}

// ---- the start ----

std::string CafeSalesStartPopupPresenter::ContentsText(
    const MasterCafeStaffSalesPlaceEntity& place) {
    return Vornex::ExString::Format(
        "内容：{0}（{1}時間）\n会場：{2}", ExCafeStaffSalesType::ToName(place.TypeId()),
        ExCafeStaffSalesType::ToHour(place.TypeId()), place.Name().value_or(""));
}

// Stores the id even when the place has no master row; the text is then empty and Yes looks the
// place up again before sending. The buttons are subscribed on the first call only, so later calls
// just change the id and the text.
engine::Task CafeSalesStartPopupPresenter::Initialize(std::int64_t placeId) {
    SetFieldsFromSceneNodes();
    placeId_ = placeId;
    auto place = MasterCafeStaffSalesPlaceRepository::FindById(placeId);
    if (engine::Text* label = contentsText.Get()) label->SetText(place ? ContentsText(*place) : "");
    if (!started_) {
        started_ = true;
        SubscribeButtonLoop(&CafeSalesStartPopupPresenter::WaitForClickOfButtonYes);
        SubscribeButtonLoop(&CafeSalesStartPopupPresenter::OnClickCloseButton);
    }
    return {};
}

engine::Task CafeSalesStartPopupPresenter::WaitForClickOfButtonYes() {
    return Yes(Self(this));
}
engine::Task CafeSalesStartPopupPresenter::OnClickCloseButton() {
    return No(Self(this));
}

engine::Task CafeSalesStartPopupPresenter::Yes(Self self) {
    engine::Button* button = self->buttonYes.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeClose001);
    // A place the master table lacks cannot be sent.
    if (!MasterCafeStaffSalesPlaceRepository::FindById(self->placeId_)) co_return;
    auto client = std::make_shared<CafeStartSalesHttpClient>(self->placeId_);
    // The callback holds its own Ref, so it doesn't rely on a raw pointer to the popup when the
    // reply arrives.
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait> call) {
        return OnSuccessStartSalesApi(self, std::move(call));
    };
    co_await client->CallRetryAPI(onSuccess);
}

// Uses neither the popup nor the reply, so it needs no test of self. The notifications are updated
// before the sub-levels, this popup among them, are popped.
engine::Task CafeSalesStartPopupPresenter::OnSuccessStartSalesApi(Self,
                                                                  std::shared_ptr<ApiCallWait>) {
    LocalPushManager::UpdateLocalPush();
    co_await Vornex::LevelManager::PopAllSubLevelAsCoroutine(true);
}

// Pops one sub-level, so the place list underneath is there again; nothing is sent.
engine::Task CafeSalesStartPopupPresenter::No(Self self) {
    engine::Button* button = self->buttonNo.Get();
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
