/*
 * Checks storage room before a draw and opens the result level or the detail page.
 */
#include "game/gacha/GachaDraw.h"

#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/gacha/GachaResultTopPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/WebPageEntrance.h"

namespace Tarvik {

bool GachaDraw::IsStorageFull(int drawCount) {
    // Filling the storage exactly is allowed: with room for 100 and 95 held, a draw of 5 passes
    // and one of 6 counts as full.
    return MasterGameConstantRepository::MaximumStorageCapacity() <
           UserStorageRepository::Count() + drawCount;
}

void GachaDraw::PushResult(GachaResultInformation information) {
    // The callback is set before the push and keeps its own copy of the result, since it may run
    // after this function has returned.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([information](Vornex::LevelData& level) {
        auto* result = level.FindPresenter<GachaResultTopPresenter>();
        return result ? result->Initialize(information) : engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushLevel(manager,
                                                  LevelConfigFor(LevelState::GachaResultTop), true);
}

void GachaDraw::PushDetail(const MasterGachaEntity& gacha) {
    WebPageEntrance::OpenWithOneButton("ガチャ詳細", gacha.GetGachaDetailUrl(), "とじる");
}

}  // namespace Tarvik
