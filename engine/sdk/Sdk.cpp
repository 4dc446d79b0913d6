/*
 * Holds one set of SDK implementations as a service of the runtime and hands out references to
 * them. Accessors and setters look the set up through Runtime::Get() at each call and cache
 * nothing. A setter replaces a single slot, and the reset replaces the whole set.
 */
#include "engine/sdk/Sdk.h"

#include <stdexcept>

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// The SDKs of one runtime: every runtime starts with the recording ones.
struct Installed {
    // The argument is not used; the member initializers below fill the slots.
    explicit Installed(Runtime&) {}
    std::unique_ptr<OfferwallSdk> offerwall = std::make_unique<RecordingOfferwallSdk>();
    std::unique_ptr<AttributionSdk> attribution = std::make_unique<RecordingAttributionSdk>();
    std::unique_ptr<CrashReportSdk> crashReport = std::make_unique<RecordingCrashReportSdk>();
    std::unique_ptr<BeaconSdk> beacon = std::make_unique<RecordingBeaconSdk>();
    std::unique_ptr<LocalNotificationSdk> localNotification =
        std::make_unique<RecordingLocalNotificationSdk>();
    std::unique_ptr<WebViewSdk> webView = std::make_unique<RecordingWebViewSdk>();
    std::unique_ptr<DeviceSdk> device = std::make_unique<RecordingDeviceSdk>();
};

Installed& Get() {
    return Runtime::Get().Service<Installed>();
}

template <class T>
void Put(std::unique_ptr<T>& slot, std::unique_ptr<T> sdk) {
    // The accessors dereference their slot without a check, so null has to be refused here. The
    // throw comes before the assignment, so the slot keeps its former implementation.
    if (!sdk) throw std::invalid_argument("Sdk: an implementation is required");
    // This destroys the former implementation, so a reference taken earlier from the matching
    // accessor must be fetched again.
    slot = std::move(sdk);
}

}  // namespace

OfferwallSdk& Sdk::Offerwall() {
    return *Get().offerwall;
}
AttributionSdk& Sdk::Attribution() {
    return *Get().attribution;
}
CrashReportSdk& Sdk::CrashReport() {
    return *Get().crashReport;
}
BeaconSdk& Sdk::Beacon() {
    return *Get().beacon;
}
LocalNotificationSdk& Sdk::LocalNotification() {
    return *Get().localNotification;
}
WebViewSdk& Sdk::WebView() {
    return *Get().webView;
}
DeviceSdk& Sdk::Device() {
    return *Get().device;
}

void Sdk::SetOfferwall(std::unique_ptr<OfferwallSdk> s) {
    Put(Get().offerwall, std::move(s));
}
void Sdk::SetAttribution(std::unique_ptr<AttributionSdk> s) {
    Put(Get().attribution, std::move(s));
}
void Sdk::SetCrashReport(std::unique_ptr<CrashReportSdk> s) {
    Put(Get().crashReport, std::move(s));
}
void Sdk::SetBeacon(std::unique_ptr<BeaconSdk> s) {
    Put(Get().beacon, std::move(s));
}
void Sdk::SetLocalNotification(std::unique_ptr<LocalNotificationSdk> s) {
    Put(Get().localNotification, std::move(s));
}
void Sdk::SetWebView(std::unique_ptr<WebViewSdk> s) {
    Put(Get().webView, std::move(s));
}
void Sdk::SetDevice(std::unique_ptr<DeviceSdk> s) {
    Put(Get().device, std::move(s));
}

void Sdk::ResetToRecording() {
    // Move-assigns a new set into the existing service object. The old implementations go,
    // together with their logs and stored callbacks, and references to them end here.
    Get() = Installed(Runtime::Get());
}

}  // namespace engine
