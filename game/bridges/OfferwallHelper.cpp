#include "game/bridges/OfferwallHelper.h"

#include "engine/runtime/Runtime.h"
#include "engine/sdk/Sdk.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/constants/AppConfig.h"

namespace Tarvik {

namespace {
OfferwallHelper& Self() {
    return engine::Runtime::Get().Service<OfferwallHelper>();
}
}  // namespace

void OfferwallHelper::Initialize() {
    engine::Sdk::Offerwall().SetDebugMode(AppConfig::OfferwallDebugEnabled);
    engine::Sdk::Offerwall().SetAppDataVersion(AppConfig::AppVersion());
}

void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    const std::string& parameter, std::int64_t value) {
    Self().sent_.push_back({category, name, {parameter}, value});
}
void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    const std::string& parameter1, const std::string& parameter2,
                                    std::int64_t value) {
    Self().sent_.push_back({category, name, {parameter1, parameter2}, value});
}
void OfferwallHelper::SetTrackPurchase(const std::string& productId, double price) {
    engine::Sdk::Offerwall().TrackPurchase(productId, "JPY", price);
}

void OfferwallHelper::SetUserLevel() {
    if (auto user = UserBasicInfoRepository::GetCurrentUser())
        engine::Sdk::Offerwall().SetUserLevel(user->Rank());
}

void OfferwallHelper::SetUserId() {
    if (auto user = UserBasicInfoRepository::GetCurrentUser())
        engine::Sdk::Offerwall().SetUserId(std::to_string(user->UserId()));
}

void OfferwallHelper::SetGender() {
    if (auto user = UserBasicInfoRepository::GetCurrentUser())
        engine::Sdk::Offerwall().SetCohort(2, user->Sex() == 1 ? "男性" : "女性");
}

void OfferwallHelper::SetUserAge() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    const char* bracket = user->AgeGroup() == 1   ? "15歳以下"
                          : user->AgeGroup() == 2 ? "16歳以上19以下"
                                                  : "20歳以上";
    engine::Sdk::Offerwall().SetCohort(3, bracket);
}

void OfferwallHelper::SetUserStage() {
    if (!UserStageRepository::IsNotEmpty()) return;
    engine::Sdk::Offerwall().SetCohort(1, GetStageLevelValue());
}

std::string OfferwallHelper::GetStageLevelValue() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return {};
    if (user->IsTutorialState()) return "チュートリアル中";
    // The furthest milestone cleared wins, whatever came before it.
    static const std::pair<std::int64_t, const char*> milestones[] = {
        {100330, "3章クリア"},       {100230, "2章クリア"},     {100130, "1章15話 〜 1章クリア"},
        {100114, "1章10話 〜 14話"}, {100109, "1章5話 〜 9話"}, {100104, "1章1話 〜 4話"},
    };
    for (const auto& [stageId, label] : milestones) {
        auto row = UserStageRepository::FindByStageId(stageId);
        if (row && row->IsCleared()) return label;
    }
    return {};
}

const std::vector<TrackedEvent>& OfferwallHelper::SentEvents() {
    return Self().sent_;
}

}  // namespace Tarvik
