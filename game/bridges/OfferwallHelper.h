// The analytics bridge: who the player is and what the player does, told to the offerwall SDK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/OfferwallSdk.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

// One custom event as sent: the parameters given (none, one or two) and the named values of
// the longer forms.
struct TrackedEvent {
    CustomEventType category = CustomEventType::Title;
    CustomEventName name = CustomEventName::BeaconGetCount;
    std::vector<std::string> parameters;
    std::int64_t value = 0;
    std::vector<engine::NamedValue> namedValues;
    bool hasCategory = true;  // false for the name-and-value form
};

// Every call is fire-and-forget: it changes no game state, and a failing SDK is logged, never
// passed to the caller.
class OfferwallHelper {
public:
    explicit OfferwallHelper(engine::Runtime&) {}

    // Hands the SDK its debug switch and the app data version (AppConfig).
    static void Initialize();
    static std::string GetCustumEventValueName(bool value) { return value ? "ON" : "OFF"; }

    // The seven event forms; category and name travel as their labels. The named-value forms
    // send the value slots they are not given as empty names with 0.
    static void SetTrackEvent(CustomEventName name, std::int64_t value);
    static void SetTrackEvent(CustomEventType category, CustomEventName name, std::int64_t value);
    static void SetTrackEvent(CustomEventType category, CustomEventName name,
                              const std::string& parameter, std::int64_t value);
    static void SetTrackEvent(CustomEventType category, CustomEventName name,
                              const std::string& parameter1, const std::string& parameter2,
                              std::int64_t value);
    static void SetTrackEvent(CustomEventType category, CustomEventName name,
                              const std::string& parameter1, const std::string& parameter2,
                              const std::string& valueName, std::int64_t value);
    static void SetTrackEvent(CustomEventType category, CustomEventName name,
                              const std::string& parameter1, const std::string& parameter2,
                              const std::string& valueName, std::int64_t value,
                              const std::string& valueName2, std::int64_t value2);
    static void SetTrackEvent(CustomEventType category, CustomEventName name,
                              const std::string& parameter1, const std::string& parameter2,
                              const std::string& valueName, std::int64_t value,
                              const std::string& valueName2, std::int64_t value2,
                              const std::string& valueName3, std::int64_t value3);

    // A credited store purchase, priced in yen.
    static void SetTrackPurchase(const std::string& productId, double price);
    // The account row's values handed to the SDK; each does nothing without a row.
    static void SetUserLevel();
    static void SetUserId();
    // Cohort 2: the account row's gender text.
    static void SetGender();
    // Cohort 3: the account row's age-group text.
    static void SetUserAge();
    // Cohort 1: the story progress; nothing while the stage table is empty.
    static void SetUserStage();
    // The story progress label of the account and its cleared stages.
    static std::string GetStageLevelValue();
    // "15歳以下" for group 1, "16歳以上19以下" for 2, "20歳以上" for any other value.
    static std::string GetAgeString(std::int32_t ageGroup);
    // The events sent on this runtime, oldest first.
    static const std::vector<TrackedEvent>& SentEvents();

    static constexpr int kStageCohort = 1;
    static constexpr int kGenderCohort = 2;
    static constexpr int kAgeCohort = 3;

private:
    static void Send(TrackedEvent event);
    std::vector<TrackedEvent> sent_;
};

}  // namespace Tarvik
