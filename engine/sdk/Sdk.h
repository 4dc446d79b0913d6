// Where the client finds each outside SDK: recording stand-ins unless a platform sets others.
#pragma once

#include <memory>

#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/BeaconSdk.h"
#include "engine/sdk/CrashReportSdk.h"
#include "engine/sdk/DeviceSdk.h"
#include "engine/sdk/LocalNotificationSdk.h"
#include "engine/sdk/OfferwallSdk.h"
#include "engine/sdk/WebViewSdk.h"

namespace engine {

class Sdk {
public:
    static OfferwallSdk& Offerwall();
    static AttributionSdk& Attribution();
    static CrashReportSdk& CrashReport();
    static BeaconSdk& Beacon();
    static LocalNotificationSdk& LocalNotification();
    static WebViewSdk& WebView();
    static DeviceSdk& Device();

    static void SetOfferwall(std::unique_ptr<OfferwallSdk> sdk);
    static void SetAttribution(std::unique_ptr<AttributionSdk> sdk);
    static void SetCrashReport(std::unique_ptr<CrashReportSdk> sdk);
    static void SetBeacon(std::unique_ptr<BeaconSdk> sdk);
    static void SetLocalNotification(std::unique_ptr<LocalNotificationSdk> sdk);
    static void SetWebView(std::unique_ptr<WebViewSdk> sdk);
    static void SetDevice(std::unique_ptr<DeviceSdk> sdk);
    // Fresh recording stand-ins for all seven (each test starts from empty logs).
    static void ResetToRecording();
};

}  // namespace engine
