/*
 * Shows one symbol and turns a tap on it into a callback with its row. Initialize binds the
 * widgets, settles on a row, draws the cell and starts the click loop; the owner sets
 * OnClickSymbolCell and later drives the cursor through Selected. The current mark follows the
 * account's symbol and the cursor follows the owner's selection, so the two can sit on different
 * cells.
 */
#include "game/profile/userinfo/SymbolCellPresenter.h"

#include "framework/ext/ExSceneNode.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void SymbolCellPresenter::Initialize(Row userItemEntity) {
    SetFieldsFromSceneNodes();
    // Prefers the repository's row for the item and keeps the one passed in only when the lookup
    // finds none. A null row leaves the id at 0.
    userItem_ =
        userItemEntity ? UserItemRepository::FindByItemId(userItemEntity->ItemId()) : nullptr;
    if (!userItem_) userItem_ = std::move(userItemEntity);
    userItemId_ = userItem_ ? userItem_->ItemId() : 0;
    UpdateCell();
    // Guarded so that calling Initialize again with another row does not subscribe the button
    // twice.
    if (!looping_) SubscribeButtonLoop(&SymbolCellPresenter::ClickLoop);
    looping_ = true;
}

void SymbolCellPresenter::UpdateCell() {
    auto master = userItem_ ? MasterItemRepository::FindById(userItem_->ItemId()) : nullptr;
    UnitIcons::ShowIcon(
        symbolImage.Get(),
        master ? master->LoadIconSprite(AssetBundleCategoryType::PlayerInfo) : nullptr);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // The raw value: symbol 0 marks no cell.
    const bool current = user && userItem_ && userItem_->ItemId() == user->Symbol();
    Vornex::ExSceneNode::SafeSetActive(currentSetObject.Get(), current);
}

void SymbolCellPresenter::Selected(bool selected) {
    Vornex::ExSceneNode::SafeSetActive(selectedCursor.Get(), selected);
}

// The cursor node itself holds the state; without a cursor the answer is false.
bool SymbolCellPresenter::IsSelected() const {
    return selectedCursor && selectedCursor->ActiveSelf();
}

void SymbolCellPresenter::OnForceClickSymbol() {
    Vornex::ExTrigger::OnForceClick(symbolCellButton.Get(), 1);
}

engine::Task SymbolCellPresenter::ClickLoop() {
    return Click(engine::Ref(this));
}

engine::Task SymbolCellPresenter::Click(engine::Ref<SymbolCellPresenter> self) {
    engine::Button* button = self->symbolCellButton.Get();
    if (!button) co_return;
    auto wait = Vornex::ExTrigger::OnSingleOrLongClickToYieldInstruction(button, 0.5f);
    co_await engine::WaitFor(wait);
    // The cell may be gone or the wait may end without a result, so both are checked before the
    // result is read.
    if (!self || !wait->HasResult() || !wait->Result()) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    if (!wait->Result()->IsSingleTap()) co_return;  // a long press selects nothing
    // Calling an empty std::function would throw, so a cell without a callback ignores the tap.
    if (self->OnClickSymbolCell && self->userItem_)
        co_await self->OnClickSymbolCell(self->userItem_);
}

}  // namespace Tarvik
