/*
 * Registers the bridges' two components and, when the registry is applied, connects changed
 * settings to the offerwall analytics.
 */
#include "game/bridges/AndroidBackButtonHandler.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/bridges/TarvikBeaconManager.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(bridges) {
    registry.Component<AndroidBackButtonHandler>();
    registry.Component<TarvikBeaconManager>();
    // A changed setting goes to the analytics as its event; a volume carries no text.
    registry.OnApply([] {
        LocalUserSettingReository::SetSettingEventSink(
            [](CustomEventType category, CustomEventName name, const std::string& parameter,
               const std::string& text, std::int64_t value) {
                // Empty text selects the one-parameter form: ("p", "", 7) sends "p" with 7, while
                // ("p", "ON", 0) sends both texts.
                if (text.empty())
                    OfferwallHelper::SetTrackEvent(category, name, parameter, value);
                else
                    OfferwallHelper::SetTrackEvent(category, name, parameter, text, value);
            });
    });
}
