/*
 * Builds one cell per owned dress from a template, previews the tapped dress on three idols and
 * sends the choice when the player leaves. Taps arrive through the handler given to each cell and
 * change only selectedDressId_ and the preview. Leave compares that id with the worn one, calls
 * the server if they differ, and then closes the screen.
 */
#include "game/cafe/dressup/CafeSalesDressUpPresenter.h"

#include <utility>

#include "framework/screens/LevelManager.h"
#include "game/cafe/api/ChangeDressHttpClient.h"
#include "game/cafe/dressup/CafeIdolSkeleton.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

namespace {

std::int64_t WornDress() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // With no current user the result is 0, which Leave treats as no dress to send.
    return user ? user->SelectDressId() : 0;
}

void ShowFigure(SkeletonGraphicPlayer* player, std::int64_t idolId, std::int64_t dressId) {
    if (!player) return;
    // The graphic is looked up on the player's own node before Initialize, for layouts that leave
    // the field empty.
    if (!player->skeletonGraphic)
        player->skeletonGraphic = player->GetComponent<engine::SkeletonGraphic>();
    player->Initialize(CafeIdolSkeleton::Load(idolId, dressId));
    player->PlayAnimation("wait", true, 0);
}

}  // namespace

engine::Task CafeSalesDressUpPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    CafeSalesDressUpItemNodePresenter* cellTemplate = itemCell.Get();
    if (cellTemplate) cellTemplate->GetNode()->SetActive(false);
    selectedDressId_ = WornDress();
    auto dresses = UserItemRepository::FindAllDress();
    if (!dresses || dresses->empty() || !cellTemplate || !itemCellParent) {
        // Nothing to choose: the idols keep what they wear.
        Dress(selectedDressId_);
        return {};
    }
    // The one selection mark of the list, handed to every cell.
    engine::Ref<engine::Node> mark;
    for (engine::Node* node : GetNode()->Descendants(false))
        if (node->Name() == "cursor") {
            mark = node;
            break;
        }
    // Hidden until a cell claims it through SetCursor, which shows it again.
    if (engine::Node* shown = mark.Get()) shown->SetActive(false);
    Self self(this);
    std::size_t i = 0;
    for (const auto& dress : *dresses) {
        // Skipped rows do not advance i, so names stay consecutive: quantities 1, 0 and 2 give
        // ItemCell0 and ItemCell1.
        if (!dress || dress->Quantity() <= 0) continue;
        auto* cell = engine::Instantiate(cellTemplate, itemCellParent->GetNode());
        cell->GetNode()->SetName("ItemCell" + std::to_string(i++));
        // The template was switched off above, so its copy has to be switched on.
        cell->GetNode()->SetActive(true);
        // The cell's own field list leaves out cursor, so it is set by hand, and before SetCursor,
        // which does nothing without it.
        cell->cursor = mark;
        cell->Initialize(dress->ItemId());
        // The handler holds a Ref and not a bare pointer: once the screen is gone it returns an
        // empty task, which the cell does not await.
        cell->OnClickDressUpItem.push_back([self](std::int64_t itemId) {
            return self ? self->WaitForClickOfItemButton(itemId) : engine::Task();
        });
        cells_.emplace_back(cell);
        if (dress->ItemId() == selectedDressId_) {
            cell->SetCursor();
            Dress(dress->ItemId());
        }
    }
    return {};
}

engine::Task CafeSalesDressUpPresenter::WaitForClickOfItemButton(std::int64_t itemId) {
    Dress(itemId);
    return {};
}

void CafeSalesDressUpPresenter::Dress(std::int64_t itemId) {
    // Kept here until Leave; no request goes out for a preview, so trying on several dresses costs
    // at most one call.
    selectedDressId_ = itemId;
    auto item = MasterItemRepository::FindById(itemId);
    if (engine::Text* name = dressName.Get()) name->SetText(item ? item->NameText() : "");
    if (engine::Text* text = dressText.Get())
        text->SetText(item ? item->Description().value_or("") : "");
    ShowFigure(gionSkeletonGraphicPlayer.Get(), CafeIdolSkeleton::kGion, itemId);
    ShowFigure(aoiSkeletonGraphicPlayer.Get(), CafeIdolSkeleton::kAoi, itemId);
    ShowFigure(taimuSkeletonGraphicPlayer.Get(), CafeIdolSkeleton::kTaimu, itemId);
}

engine::Task CafeSalesDressUpPresenter::OnClickBackButton() {
    return Leave(Self(this));
}

engine::Task CafeSalesDressUpPresenter::Leave(Self self) {
    // One leave at a time: a second back press while the dress is on its way waits for it.
    if (self->leaving_) co_return;
    self->leaving_ = true;
    // Copied before the wait, so a tap on another dress meanwhile does not alter the request under
    // way.
    const std::int64_t chosen = self->selectedDressId_;
    // Trying dress 7 and returning to the worn 5 sends nothing, since the ids match again.
    if (chosen > 0 && chosen != WornDress()) {
        auto client = std::make_shared<ChangeDressHttpClient>(chosen);
        co_await client->CallRetryAPI();
        // If the screen went away during the call, popping now would close whichever level is in
        // front instead.
        if (!self) co_return;
    }
    self->leaving_ = false;
    Vornex::LevelManager::PopForefrontLevel(true);
}

}  // namespace Tarvik
