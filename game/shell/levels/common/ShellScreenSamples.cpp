/*
 * Prepares two sample screens: Home with its view hidden, and a callback that fills the item
 * pop-up once its level loads.
 */
#include "game/shell/levels/common/ShellScreenSamples.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

namespace Tarvik::ShellScreenSamples {

void ShowCommonLevel(engine::Runtime& runtime) {
    if (!ScreenSampleSteps::OpenMain(runtime, "Home")) return;
    if (Vornex::LevelData* home = Vornex::LevelManager::ForefrontLevel())
        if (engine::Node* view = home->View()) view->SetActive(false);
    // One frame is run after the view is hidden, so the change has taken effect on return.
    ScreenSampleSteps::StepFrames(runtime, 1);
}

void ShowReceivedItems(engine::Runtime&) {
    std::vector<GetItemData> rows;
    // An id the master lacks is skipped, so the list may have fewer than three rows.
    for (auto [id, quantity] : {std::pair<std::int64_t, int>{90101, 50}, {2001, 2}, {30101, 1}})
        if (auto item = MasterItemRepository::FindById(id)) rows.emplace_back(*item, quantity);
    // Captured by value, since the callback outlives this function's locals.
    Vornex::LevelManager::OnViewDidLoad([rows](Vornex::LevelData& level) -> engine::Task {
        auto* pop = level.FindPresenter<CommonGetItemPopPresenter>();
        return pop ? pop->Initialize(rows, "獲得報酬", nullptr) : engine::Task();
    });
}

}  // namespace Tarvik::ShellScreenSamples
