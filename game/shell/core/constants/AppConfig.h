// The build's compiled-in settings: server and web addresses, client version, access point.
#pragma once

#include <string>
#include <string_view>

#include "engine/sdk/AttributionSdk.h"
#include "game/shell/core/constants/AccessPoint.h"

namespace Tarvik {

class AppConfig {
public:
    AppConfig() = delete;

    // Shown on the title outside product builds.
    static constexpr int BuildNumber = 832;
    // Selects no server: the addresses below are separate.
    // A build for developers (TARVIK_DEVELOPER_BUILD) is the test access point's.
#ifdef TARVIK_DEVELOPER_BUILD
    static constexpr Tarvik::AccessPoint AccessPoint = Tarvik::AccessPoint::test;
#else
    static constexpr Tarvik::AccessPoint AccessPoint = Tarvik::AccessPoint::product;
#endif

    // Game-server API base, joined with the API name.
    static constexpr std::string_view BaseUrl = "https://api.tarvik-game.example/api/";
    // The compiled-in content addresses: the asset-version list and the versioned files.
    static constexpr std::string_view DefaultStorageUrl =
        "https://storage.tarvik-game.example/assets/";
    static constexpr std::string_view DefaultCdnStorageUrl =
        "https://cdn.tarvik-game.example/assets/";
    // Where the asset-version list is fetched from (this runtime's setting; read at call time).
    static const std::string& StorageUrl();
    // Where versioned asset files are fetched from (this runtime's setting).
    static const std::string& CdnStorageUrl();
    // Points both content addresses at one server for this runtime (the client's --content).
    static void SetContentUrl(const std::string& url);
    // The game's web site, without path: notices, gacha details, help, credits, inquiries.
    static constexpr std::string_view WebsiteUrl = "https://www.tarvik-game.example";

    // Sent in every request envelope and URL.
    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 2;
    static constexpr int Revision = 0;
    // Exam mode (store review), set from every Launch reply: help pages then show as unread.
    static bool IsExam();
    static void SetIsExam(bool isExam);
    // Given to the attribution and the analytics SDKs at start-up.
    static constexpr engine::AttributionEnvironment AttributionEnvironment =
        engine::AttributionEnvironment::Production;
    static constexpr engine::AttributionLogLevel AttributionLogLevel =
        engine::AttributionLogLevel::Suppress;
    static constexpr bool OfferwallDebugEnabled = false;
    // "Ver:1.2.0": shown on the title and reported to analytics and the support desk.
    static const std::string& AppVersion();
};

}  // namespace Tarvik
