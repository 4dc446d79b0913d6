/*
 * Turns game events and account facts into calls on the offerwall SDK. The SetTrackEvent overloads
 * each fill a TrackedEvent and pass it to Send, which stores it in sent_ and then forwards it in
 * the SDK's fixed shape of two parameters, one value and three named slots. The account setters
 * read the current row when called, so they have to be called again after the row changes.
 * Purchases, levels, ids and cohorts go straight to the SDK and do not appear in SentEvents.
 */
#include "game/bridges/OfferwallHelper.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdk/Sdk.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

namespace {

// Looks the service up in the current runtime on each call, so the static methods share the sent_
// list of that runtime and need a running one.
OfferwallHelper& Self() {
    return engine::Runtime::Get().Service<OfferwallHelper>();
}

// The SDK is outside the game: whatever it throws is logged and goes no further.
template <class Call>
void Guarded(const char* what, Call call) {
    try {
        // Fetching the SDK happens inside the try as well, so a failure to obtain it is logged
        // like a failure of the call itself. The call runs before Guarded returns, which is why
        // the lambdas below may capture locals by reference.
        call(engine::Sdk::Offerwall());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("offerwall SDK: ") + what + " failed: " + e.what());
    }
}

engine::NamedValue Named(const std::string& name, std::int64_t value) {
    return {name, value};
}

}  // namespace

void OfferwallHelper::Initialize() {
    Guarded("start-up", [](engine::OfferwallSdk& sdk) {
        sdk.SetDebugMode(AppConfig::OfferwallDebugEnabled);
        sdk.SetAppDataVersion(AppConfig::AppVersion());
    });
}

void OfferwallHelper::Send(TrackedEvent event) {
    // Labels, parameters and value are copied out first, because the event is moved into sent_
    // before the SDK call reads them.
    const std::string category =
        event.hasCategory ? ExCustomEventType::IdentificationName(event.category) : std::string();
    const std::string name = ExCustomEventName::IdentificationName(event.name);
    // The SDK call takes exactly two parameters, so absent ones become empty strings: {"a"} is
    // sent as "a" and "".
    const std::string p1 = event.parameters.size() > 0 ? event.parameters[0] : std::string();
    const std::string p2 = event.parameters.size() > 1 ? event.parameters[1] : std::string();
    engine::NamedValue named[3];
    // Bounded by both the list and the three slots; a slot without a value keeps its default.
    for (std::size_t i = 0; i < event.namedValues.size() && i < 3; ++i)
        named[i] = event.namedValues[i];
    const std::int64_t value = event.value;
    // Recorded before the SDK is called, so the event stays in the list even when the SDK throws.
    Self().sent_.push_back(std::move(event));
    Guarded("an event", [&](engine::OfferwallSdk& sdk) {
        sdk.TrackEvent(category, name, p1, p2, value, named[0], named[1], named[2]);
    });
}

void OfferwallHelper::SetTrackEvent(CustomEventName name, std::int64_t value) {
    TrackedEvent event;
    event.name = name;
    event.value = value;
    // Makes Send pass an empty category label; the category field itself still holds its default
    // and must not be read for this form.
    event.hasCategory = false;
    Send(std::move(event));
}

void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    std::int64_t value) {
    // The braces follow the member order of TrackedEvent, so reordering its fields breaks these
    // forms. hasCategory is left out and stays true.
    Send({category, name, {}, value, {}});
}

void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    const std::string& parameter, std::int64_t value) {
    Send({category, name, {parameter}, value, {}});
}

void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    const std::string& parameter1, const std::string& parameter2,
                                    std::int64_t value) {
    Send({category, name, {parameter1, parameter2}, value, {}});
}

void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    const std::string& parameter1, const std::string& parameter2,
                                    const std::string& valueName, std::int64_t value) {
    // The amount travels in the named slot and the plain value is 0. For example, valueName "x"
    // with 5 gives value 0 and the slots ("x", 5), empty, empty.
    Send({category, name, {parameter1, parameter2}, 0, {Named(valueName, value)}});
}

void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    const std::string& parameter1, const std::string& parameter2,
                                    const std::string& valueName, std::int64_t value,
                                    const std::string& valueName2, std::int64_t value2) {
    Send({category,
          name,
          {parameter1, parameter2},
          0,
          {Named(valueName, value), Named(valueName2, value2)}});
}

void OfferwallHelper::SetTrackEvent(CustomEventType category, CustomEventName name,
                                    const std::string& parameter1, const std::string& parameter2,
                                    const std::string& valueName, std::int64_t value,
                                    const std::string& valueName2, std::int64_t value2,
                                    const std::string& valueName3, std::int64_t value3) {
    Send({category,
          name,
          {parameter1, parameter2},
          0,
          {Named(valueName, value), Named(valueName2, value2), Named(valueName3, value3)}});
}

void OfferwallHelper::SetTrackPurchase(const std::string& productId, double price) {
    // The price is passed on unchanged with a fixed currency code, so callers must hand over an
    // amount in yen.
    Guarded("a purchase",
            [&](engine::OfferwallSdk& sdk) { sdk.TrackPurchase(productId, "JPY", price); });
}

void OfferwallHelper::SetUserLevel() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    // What the SDK knows as the level is the account's rank.
    const std::int64_t rank = user->Rank();
    Guarded("the user level", [rank](engine::OfferwallSdk& sdk) { sdk.SetUserLevel(rank); });
}

void OfferwallHelper::SetUserId() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    const std::string id = std::to_string(user->UserId());
    Guarded("the user id", [&id](engine::OfferwallSdk& sdk) { sdk.SetUserId(id); });
}

void OfferwallHelper::SetGender() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    const std::string text = user->SexToString();
    Guarded("the gender cohort",
            [&text](engine::OfferwallSdk& sdk) { sdk.SetCohort(kGenderCohort, text); });
}

void OfferwallHelper::SetUserAge() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    const std::string text = GetAgeString(user->AgeGroup());
    Guarded("the age cohort",
            [&text](engine::OfferwallSdk& sdk) { sdk.SetCohort(kAgeCohort, text); });
}

std::string OfferwallHelper::GetAgeString(std::int32_t ageGroup) {
    switch (ageGroup) {
        case 1:
            return "15歳以下";
        case 2:
            return "16歳以上19以下";
        default:
            return "20歳以上";
    }
}

void OfferwallHelper::SetUserStage() {
    // Checked here because an empty stage table would otherwise reach the SDK as a cohort text.
    if (!UserStageRepository::IsNotEmpty()) return;
    const std::string text = GetStageLevelValue();
    Guarded("the story cohort",
            [&text](engine::OfferwallSdk& sdk) { sdk.SetCohort(kStageCohort, text); });
}

std::string OfferwallHelper::GetStageLevelValue() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return {};
    // Tested ahead of the milestones, so an account in the tutorial gets this label even if it has
    // cleared stages.
    if (user->IsTutorialState()) return "チュートリアル中";
    // The furthest milestone cleared wins, whatever came before it.
    static const std::pair<std::int64_t, const char*> milestones[] = {
        {100330, "3章クリア"},       {100230, "2章クリア"},     {100130, "1章15話 〜 1章クリア"},
        {100114, "1章10話 〜 14話"}, {100109, "1章5話 〜 9話"}, {100104, "1章1話 〜 4話"},
    };
    // Runs from the highest id down and stops at the first cleared row, so the table must stay in
    // descending order. With 100230 and 100130 cleared but 100330 not, the first entry is passed
    // over and the second returns "2章クリア". A stage between two entries counts for the lower one:
    // 100112 cleared without 100114 falls through to 100109.
    for (const auto& [stageId, label] : milestones) {
        auto row = UserStageRepository::FindByStageId(stageId);
        if (row && row->IsCleared()) return label;
    }
    // No listed stage is cleared yet; SetUserStage sends this empty text as the cohort value.
    return {};
}

// Refers to the live list: a later event may reallocate it, so copy what must outlast the next
// SetTrackEvent.
const std::vector<TrackedEvent>& OfferwallHelper::SentEvents() {
    return Self().sent_;
}

}  // namespace Tarvik
