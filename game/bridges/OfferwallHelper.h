// The analytics bridge: custom events sent to the analytics service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/enums/CustomEventName.h"
#include "game/shell/enums/CustomEventType.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

// One custom event as sent.
struct TrackedEvent {
    CustomEventType category;
    CustomEventName name;
    std::vector<std::string> parameters;
    std::int64_t value = 0;
};

// A least bridge: it keeps the events this runtime sent; the analytics service's own
// transport comes with the bridges' work.
class OfferwallHelper {
public:
    explicit OfferwallHelper(engine::Runtime&) {}

    // Hands the SDK its debug switch and the app data version (AppConfig).
    static void Initialize();
    static std::string GetCustumEventValueName(bool value) { return value ? "ON" : "OFF"; }
    static void SetTrackEvent(CustomEventType category, CustomEventName name,
                              const std::string& parameter, std::int64_t value);
    static void SetTrackEvent(CustomEventType category, CustomEventName name,
                              const std::string& parameter1, const std::string& parameter2,
                              std::int64_t value);
    // The account row's values handed to the offerwall SDK; each does nothing without a row.
    // A credited store purchase, priced in yen.
    static void SetTrackPurchase(const std::string& productId, double price);
    static void SetUserLevel();
    static void SetUserId();
    static void SetGender();
    static void SetUserAge();
    // Cohort 1: the story progress; nothing while the stage table is empty.
    static void SetUserStage();
    // The story progress label of the account and its cleared stages.
    static std::string GetStageLevelValue();
    // The events sent on this runtime, oldest first.
    static const std::vector<TrackedEvent>& SentEvents();

private:
    std::vector<TrackedEvent> sent_;
};

}  // namespace Tarvik
