/*
 * Runs the tab highlighting and the skeleton figure for the detail screens, as static functions
 * that keep no state of their own. Highlight turns button clicks into pairs of previous and
 * current click and passes the matching tabs to Look. SetUpFigure gives the player its figure and
 * reports whether it has motions; PlayNextMotion then walks through them with an index that the
 * caller owns.
 */
#include "game/album/detail/AlbumDetailTabs.h"

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Image.h"
#include "framework/trigger/ExTrigger.h"
#include "game/album/detail/AlbumKnockBackMotion.h"
#include "game/battle/BuiltInFigure.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"
#include "game/shell/ui/views/RichTextController.h"

namespace Tarvik {

void AlbumDetailTabs::Look(const Tab& tab, bool selected) {
    engine::Button* button = tab.button.Get();
    if (!button) return;
    engine::Node* node = button->GetNode();
    if (auto* image = node->GetComponent<engine::Image>())
        image->SetSprite(selected ? tab.selectedSprite : tab.unselectedSprite);
    if (auto* label = node->GetComponentInChildren<RichTextController>(true))
        label->ChangeMaterialAndColor(selected);
}

void AlbumDetailTabs::Highlight(TarvikPresenter& owner, const std::vector<engine::Button*>& clicked,
                                std::vector<Tab> tabs) {
    std::vector<TarvikPresenter::ClickStream> streams;
    for (engine::Button* button : clicked)
        if (button) streams.push_back(owner.OnAnimationClick(button));
    // Also guards tabs.front() below, which must not be called on an empty list.
    if (streams.empty() || tabs.empty()) return;
    // Holds its own copy of the tabs, because clicks arrive long after Highlight has returned. The
    // pointer it gives out points into that copy and is valid only while the lambda lives.
    auto tabOf = [tabs](const engine::Ref<engine::Node>& node) -> const Tab* {
        engine::Node* n = node.Get();
        if (!n) return nullptr;
        for (const Tab& tab : tabs)
            if (tab.button && tab.button.Get()->GetNode()->Name() == n->Name()) return &tab;
        return nullptr;
    };
    // A sliding window of two clicks that moves on by one: clicks A, B, C arrive as (A, B) and
    // then (B, C). A window with fewer than two clicks has no earlier tab to compare and is
    // skipped.
    engine::rx::Merge(streams)
        .Buffer(2, 1)
        .Subscribe([tabOf](const std::vector<engine::Ref<engine::Node>>& pair) {
            if (pair.size() < 2) return;
            // The later look last: the same tab twice stays selected.
            if (const Tab* earlier = tabOf(pair[0])) Look(*earlier, false);
            if (const Tab* later = tabOf(pair[1])) Look(*later, true);
        })
        .AddTo(&owner);
    // Has to come after the subscription, or the clicks would go unseen. Nothing is highlighted
    // until two clicks form a pair, so the repeated clicks on the first tab A give (A, A) and
    // light it. A player's click on B then gives (A, B), which dims A and lights B.
    Vornex::ExTrigger::OnForceClick(tabs.front().button.Get(), 3);
}

SkeletonDataAsset AlbumDetailTabs::FigureOf(const MasterCharacterEntity& master, bool enemy) {
    if (auto own = master.LoadSkeletonDataAsset(AssetBundleCategoryType::Album)) return own;
    return BuiltInFigure::Skeleton(enemy);
}

bool AlbumDetailTabs::SetUpFigure(SkeletonGraphicPlayer* player, AlbumKnockBackMotion* knockBack,
                                  const MasterCharacterEntity& master, bool enemy) {
    if (player) player->Initialize(FigureOf(master, enemy));
    if (knockBack) {
        knockBack->Initialize();
        knockBack->SetAnimationToKnockBackType(master.KnockBackActionTypeId());
    }
    // Read only after the player was initialised with its figure, as the motions belong to that
    // figure. Without a player the result is false, even if the knock-back preview was set up.
    const auto* motions = player ? player->GetDefaultSkeletonAnimationList() : nullptr;
    return motions && !motions->empty();
}

engine::Task AlbumDetailTabs::UntilShown(engine::Ref<engine::Button> button) {
    // A button that is gone also ends the wait, so the caller must test its reference again
    // afterwards.
    auto shown = [button] { return !button || button.Get()->GetNode()->ActiveInHierarchy(); };
    if (!shown()) co_await engine::WaitUntil(shown);
}

bool AlbumDetailTabs::PlayNextMotion(SkeletonGraphicPlayer* player, int& animationIndex) {
    const auto* motions = player ? player->GetDefaultSkeletonAnimationList() : nullptr;
    if (!motions || motions->empty()) return false;
    const int count = static_cast<int>(motions->size());
    // An index out of range restarts at the first motion. With 3 motions, index 2 plays the last
    // and leaves 0, while index 5 plays the first and leaves 1.
    if (animationIndex < 0 || animationIndex >= count) animationIndex = 0;
    player->PlayAnimation(*(*motions)[static_cast<std::size_t>(animationIndex)], true, 0);
    animationIndex = (animationIndex + 1) % count;
    return true;
}

}  // namespace Tarvik
