/*
 * Lists the held exchange tickets on a pushed sub-level. The load callback given by Open finds the
 * presenter and runs its setup, which collects the held rows, copies the template cell for each
 * and arms the close button. That button pops the sub-level again. Setup can be reached from the
 * callback and from ViewDidLoad, and a flag lets it do its work once.
 */
#include "game/gacha/ticket/TicketGacha_TicketSelectPresenter.h"

#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task TicketGacha_TicketSelectPresenter::Open() {
    auto& manager = Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) {
        auto* select = level.FindPresenter<TicketGacha_TicketSelectPresenter>();
        return select ? select->Initialize() : engine::Task();
    });
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::GachaTicketSelect), true);
}

std::vector<std::shared_ptr<UserItemEntity>> TicketGacha_TicketSelectPresenter::HeldTickets() {
    std::vector<std::shared_ptr<UserItemEntity>> held;
    auto items = MasterItemRepository::FindAllByCategoryId(ItemCategoryType::Consumption);
    if (!items) return held;
    for (const auto& item : *items) {
        if (!item || item->TypeId() != kExchangeTicketTypeId) continue;
        if (auto row = UserItemRepository::FindByItemType(item->Id())) held.push_back(row);
    }
    return held;
}

engine::Task TicketGacha_TicketSelectPresenter::Initialize() {
    if (initialized_) return {};
    // Set ahead of the work, so a second call returns at once instead of adding every cell and the
    // close loop again.
    initialized_ = true;
    SetFieldsFromSceneNodes();
    CreateCell();
    SubscribeButtonLoop(&TicketGacha_TicketSelectPresenter::OnClickCloseButton);
    return {};
}

engine::Task TicketGacha_TicketSelectPresenter::ViewDidLoad() {
    return Initialize();
}

void TicketGacha_TicketSelectPresenter::CreateCell() {
    TicketGacha_ItemCellPresenter* source = itemCell.Get();
    // The template stays off; a copy is switched on by its own Initialize.
    if (source) source->GetNode()->SetActive(false);
    if (source && itemCellRootTransform)
        for (auto& row : HeldTickets()) {
            engine::Node* node =
                engine::Instantiate(source->GetNode(), itemCellRootTransform.Get());
            if (!node) continue;
            auto* cell = node->GetComponent<TicketGacha_ItemCellPresenter>();
            cell->Initialize(row);
            cells_.emplace_back(cell);
        }
    if (emptyText) emptyText->GetNode()->SetActive(cells_.empty());
}

engine::Task TicketGacha_TicketSelectPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

// Static with a Ref, so that after the wait it can test whether the screen still exists.
engine::Task TicketGacha_TicketSelectPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    // The pop names no level, so it must not run once this screen or its button has gone during
    // the animation.
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeCancel001));
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
