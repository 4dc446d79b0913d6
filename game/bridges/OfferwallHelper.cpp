#include "game/bridges/OfferwallHelper.h"

#include "engine/runtime/Runtime.h"
#include "engine/sdk/Sdk.h"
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
const std::vector<TrackedEvent>& OfferwallHelper::SentEvents() {
    return Self().sent_;
}

}  // namespace Tarvik
