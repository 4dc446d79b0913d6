/*
 * Keeps the outing's remaining time on a label and starts the working animation of the current
 * user's sales place. Initialize starts the countdown before it looks up the user, so the label is
 * kept up to date even when there is no user or place yet.
 */
#include "game/cafe/CafeTopSalesWorkingController.h"

#include <optional>

#include "game/cafe/CafeSalesTime.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"

namespace Tarvik {

void CafeTopSalesWorkingController::Initialize() {
    SetFieldsFromSceneNodes();
    if (!countdown_.IsRunning()) countdown_ = StartCoroutine(Countdown(engine::Ref(this)));
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    auto place = MasterCafeStaffSalesPlaceRepository::FindById(user->SalesPlaceId());
    if (auto* player = idleWorkingSkeletonPlayer.Get(); player && place)
        player->Initialize(place->IdleWorkingSkeletonData());
}

engine::Task CafeTopSalesWorkingController::Countdown(
    engine::Ref<CafeTopSalesWorkingController> self) {
    std::optional<std::int64_t> shownSeconds;
    bool first = true;
    while (self) {
        auto user = UserBasicInfoRepository::GetCurrentUser();
        const auto left = CafeSalesTime::RemainingTicks(user.get());
        const std::optional<std::int64_t> seconds =
            left ? std::optional<std::int64_t>(CafeSalesTime::Seconds(*left)) : std::nullopt;
        // The label is written only when the whole second changes. An empty time equals the
        // initial shownSeconds, so without the first flag a missing outing would never reach the
        // label.
        if (first || seconds != shownSeconds) {
            first = false;
            shownSeconds = seconds;
            if (engine::Text* label = self->timeText.Get())
                label->SetText(CafeSalesTime::DurationText(left));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
