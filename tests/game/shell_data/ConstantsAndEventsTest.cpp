/*
 * Pins the shell's fixed data: palette colours, button scales, analytics labels, web links, server
 * addresses and access point names. The tests need no runtime or fixture; they read constants and
 * call static lookups, and cast plain integers to enumerations to try numbers beyond the defined
 * ones. A change to one of these tables therefore has to be made here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/ext/ExEnum.h"
#include "framework/ext/ExIO.h"
#include "game/shell/AccessPoint.h"
#include "game/shell/AppConfig.h"
#include "game/shell/CustomEventName.h"
#include "game/shell/CustomEventType.h"
#include "game/shell/GameColor.h"
#include "game/shell/GameConstants.h"

using namespace Tarvik;

TEST(GameColor, ColoursAreTheUiPalette) {
    // Colours are compared as 8-bit channels after conversion, so tiny float differences do not
    // matter; 0xB4, for example, is 180 of 255.
    EXPECT_EQ(engine::Color32::From(GameColor::SelectedButtonColor),
              (engine::Color32{0xB4, 0xB4, 0xB4, 0xFF}));
    EXPECT_EQ(engine::Color32::From(GameColor::WarningFontColor),
              (engine::Color32{0xE8, 0x4A, 0x4A, 0xFF}));
    EXPECT_EQ(engine::Color32::From(GameColor::DisableButtonColor),
              (engine::Color32{0xC8, 0xC8, 0xC8, 0xFF}));
    EXPECT_EQ(engine::Color32::From(GameColor::UnSelectedTextColor),
              (engine::Color32{0x50, 0x36, 0x36, 0xFF}));
    EXPECT_EQ(GameColor::SelectedTextColor, engine::Color::White());
    EXPECT_EQ(engine::Color32::From(GameColor::NormalValueTextColor),
              (engine::Color32{0x6B, 0x4D, 0x4D, 0xFF}));
}

TEST(GameConstants, ButtonPressScales) {
    // A pressed button shrinks to 90 % in x and y while z stays 1; the release vector brings back
    // full size.
    EXPECT_EQ(GameConstants::Vector::TapDownDefaultVector, (engine::Vector3{0.9f, 0.9f, 1}));
    EXPECT_EQ(GameConstants::Vector::TapUpDefaultVecor, engine::Vector3::One());
}

TEST(AnalyticsEvents, CategoryLabels) {
    // The position in this array is the enumeration's number, so the order matters: "タイトル" is 0
    // and "API" is 14.
    const char* labels[] = {"タイトル", "ビーコン",   "ショップ", "ホーム",         "クエスト",
                            "編成",     "バトル",     "カフェ",   "ガチャ",         "シナリオ",
                            "図鑑",     "陰陽師情報", "その他",   "チュートリアル", "API"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(i)), labels[i])
            << i;
    // 15 and -1 lie just outside the two ends; an unknown category gives an empty label and no
    // exception.
    EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(15)), "");
    EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(-1)), "");
}

TEST(AnalyticsEvents, EventLabels) {
    struct Row {
        int value;
        const char* name;
        const char* label;
    };
    // A sample of the events: number, enumerator name and label. Names are compared letter for
    // letter, so the spelling here has to match the enumerator's exactly.
    const Row rows[] = {
        {0, "BeaconGetCount", "ビーコンイベント起動回数"},
        {5, "QuestUseFormationNumber", "バトルに使用した編成番号"},
        {21, "CafeSalseCancelCount", "営業中断回数"},
        {28, "ScenarioSkipBittonTapCount", "スキップ回数"},
        {34, "AlbumCharacterLevelMaxEpisodeGetCount", "キャラレベルMAX時エピソード解放個数"},
        {36, "UserInfoPaidGemCount", "有償幻金石保有数"},
        {48, "StrengthenPlayerAbilityCount", "戦時式力強化回数"},
        {49, "RecoveryApi", "復帰API"},
    };
    for (auto& r : rows) {
        auto e = static_cast<CustomEventName>(r.value);
        EXPECT_EQ(Vornex::ExEnum::NameOf(e), r.name);
        EXPECT_EQ(ExCustomEventName::IdentificationName(e), r.label);
    }
    // Numbers run up to 49 in the rows above, which fits 50 values counted from 0. The loop after
    // this catches a value that was added without a label.
    EXPECT_EQ(Vornex::ExEnum::ToList<CustomEventName>().size(), 50u);
    for (auto e : Vornex::ExEnum::ToList<CustomEventName>())
        EXPECT_FALSE(ExCustomEventName::IdentificationName(e).empty());
    // 50 is the first number past the end and gives an empty label.
    EXPECT_EQ(ExCustomEventName::IdentificationName(static_cast<CustomEventName>(50)), "");
}

TEST(GameConstants, LinksAreTheLegalPagesAndTheWebSitePages) {
    const std::string site(AppConfig::WebsiteUrl);
    // The expectations below append "/..." to the site address; a trailing slash would double it,
    // so the test stops here in that case.
    ASSERT_NE(site.back(), '/');
    EXPECT_EQ(GameConstants::Link::Help(), site + "/preregistration/koukai/help.html");
    EXPECT_EQ(GameConstants::Link::Credit(), site + "/news/staff-credit/");
    EXPECT_EQ(GameConstants::Link::Inquiry(), site + "/news/support/");
    // The legal pages share one host.
    const std::string& licence = GameConstants::Link::Licence();
    // Written without its leading slash, so cutting it off leaves the slash on the host:
    // "host/reg/license/index.html" becomes "host/", and the other two paths can be appended
    // directly.
    const std::string suffix = "reg/license/index.html";
    // Checked before the cut, because the length taken off is only right when the address really
    // ends this way.
    ASSERT_TRUE(licence.ends_with("/" + suffix)) << licence;
    const std::string host = licence.substr(0, licence.size() - suffix.size());
    EXPECT_TRUE(host.starts_with("https://"));
    EXPECT_EQ(GameConstants::Link::PrivacyPolicy(), host + "reg/policy/index.html");
    EXPECT_EQ(GameConstants::Link::Trade(), host + "reg/trade/index.html");
    EXPECT_TRUE(GameConstants::Link::SocialAccount().starts_with("https://"));
    // Built once: the same text object on every read.
    EXPECT_EQ(&GameConstants::Link::Inquiry(), &GameConstants::Link::Inquiry());
}

TEST(GameConstants, SiteLinksJoinWithExactlyOneSlash) {
    // The join the web-site links are made with, for a site address with and without a slash.
    for (const char* site : {"http://www.tarvik-game.example", "http://www.tarvik-game.example/"})
        EXPECT_EQ(Vornex::ExIO::PathCombine(site, "news/support/"),
                  "http://www.tarvik-game.example/news/support/")
            << site;
}

TEST(AppConfig, AddressesVersionAndAccessPoint) {
    EXPECT_TRUE(AppConfig::BaseUrl.starts_with("https://"));
    EXPECT_TRUE(AppConfig::BaseUrl.ends_with("api/"));
    EXPECT_TRUE(AppConfig::StorageUrl.starts_with("https://"));
    EXPECT_TRUE(AppConfig::StorageUrl.ends_with("assets/"));
    EXPECT_TRUE(AppConfig::CdnStorageUrl.starts_with("https://"));
    EXPECT_TRUE(AppConfig::CdnStorageUrl.ends_with("assets/"));
    EXPECT_TRUE(AppConfig::WebsiteUrl.starts_with("http://"));
    // Without path: nothing after the host.
    EXPECT_EQ(AppConfig::WebsiteUrl.find('/', std::string_view("http://").size()),
              std::string_view::npos);
    EXPECT_EQ(AppConfig::AppVersion(), "Ver:1.2.0");
    EXPECT_EQ(AppConfig::AccessPoint, AccessPoint::product);
    // The number is pinned as well as the name; it is the same 7 that "product" converts to in the
    // next test.
    EXPECT_EQ(static_cast<int>(AppConfig::AccessPoint), 7);
    EXPECT_TRUE(ExAccessPoint::IsProduct(AppConfig::AccessPoint));
    EXPECT_FALSE(ExAccessPoint::IsTest(AppConfig::AccessPoint));
}

TEST(AccessPoint, ConvertMatchesNamesExactly) {
    // The last four rows show the fallback: wrong case, empty text and a trailing space all give
    // 0. That is also the number of "test", so a result of 0 does not tell a known name from an
    // unknown one.
    const std::pair<const char*, int> cases[] = {
        {"test", 0},       {"staging", 1}, {"staging2", 2}, {"check", 3},
        {"preproduct", 4}, {"exam", 5},    {"stress", 6},   {"product", 7},
        {"Product", 0},    {"", 0},        {"product ", 0}, {"EXAM", 0},
    };
    // The quotes in the failure message make an empty name or a trailing space visible.
    for (const auto& [text, value] : cases)
        EXPECT_EQ(static_cast<int>(ExAccessPoint::Convert(text)), value) << '"' << text << '"';
}
