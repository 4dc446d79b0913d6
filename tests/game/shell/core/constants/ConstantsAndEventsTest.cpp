/*
 * Pins the shell's fixed data: palette colours, button scales, analytics categories and events,
 * web links, addresses and the access point. Analytics tables pair each number with its name and
 * label, then compare the table size with the enumeration, so a value added on one side alone is
 * noticed. The link tests build their expectations from the website address or from the licence
 * link, so they check how links relate rather than whole texts. Apart from the last test, which
 * makes runtimes to check that a changed content address ends with its runtime, these tests create
 * no runtime.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "framework/ext/ExEnum.h"
#include "framework/ext/ExIO.h"
#include "game/shell/core/constants/AccessPoint.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

// Colours are converted to Color32 first, so each comparison is on exact channel bytes and needs
// no tolerance. The alpha byte is 0xFF in each converted colour.
TEST(GameColor, ColoursAreTheUiPalette) {
    EXPECT_EQ(engine::Color32::From(GameColor::SelectedButtonColor),
              (engine::Color32{0xB4, 0xB4, 0xB4, 0xFF}));
    EXPECT_EQ(engine::Color32::From(GameColor::WarningFontColor),
              (engine::Color32{0xE8, 0x4A, 0x4A, 0xFF}));
    EXPECT_EQ(engine::Color32::From(GameColor::DisableButtonColor),
              (engine::Color32{0xC8, 0xC8, 0xC8, 0xFF}));
    EXPECT_EQ(engine::Color32::From(GameColor::UnSelectedTextColor),
              (engine::Color32{0x50, 0x36, 0x36, 0xFF}));
    // This one is compared unconverted, because white has an exact constant to compare with.
    EXPECT_EQ(GameColor::SelectedTextColor, engine::Color::White());
    EXPECT_EQ(engine::Color32::From(GameColor::NormalValueTextColor),
              (engine::Color32{0x6B, 0x4D, 0x4D, 0xFF}));
}

TEST(GameConstants, ButtonPressScales) {
    // A press shrinks x and y to nine tenths and leaves z at 1. Release goes back to the unit
    // scale rather than multiplying by an inverse, so repeated taps cannot add up rounding errors.
    EXPECT_EQ(GameConstants::Vector::TapDownDefaultVector, (engine::Vector3{0.9f, 0.9f, 1}));
    EXPECT_EQ(GameConstants::Vector::TapUpDefaultVecor, engine::Vector3::One());
}

// One expected enumeration entry: its number, its identifier in the code and the label reported
// for it. Both analytics tests use this row.
struct EventRow {
    int value;
    const char* name;
    const char* label;
};

TEST(AnalyticsEvents, CategoryNamesAndLabels) {
    const EventRow rows[] = {
        {0, "Title", "タイトル"}, {1, "Beacon", "ビーコン"},
        {2, "Shop", "ショップ"},  {3, "Home", "ホーム"},
        {4, "Quest", "クエスト"}, {5, "Unit", "編成"},
        {6, "Battle", "バトル"},  {7, "Cafe", "カフェ"},
        {8, "Gacha", "ガチャ"},   {9, "Scenario", "シナリオ"},
        {10, "Album", "図鑑"},    {11, "UserInformation", "陰陽師情報"},
        {12, "Other", "その他"},  {13, "Tutorial", "チュートリアル"},
        {14, "Api", "API"},
    };
    // The row's number is cast to the enumeration and both texts are looked up from it. A
    // renumbered value therefore fails even when its name and label still exist: if 2 became Home,
    // the Shop row would fail.
    for (auto& r : rows) {
        auto e = static_cast<CustomEventType>(r.value);
        EXPECT_EQ(Vornex::ExEnum::NameOf(e), r.name);
        EXPECT_EQ(ExCustomEventType::IdentificationName(e), r.label) << r.name;
    }
    // The loop visits just the rows, so a new category without a row would pass it. Comparing the
    // sizes closes that gap.
    EXPECT_EQ(Vornex::ExEnum::ToList<CustomEventType>().size(), std::size(rows));
    // The table ends at 14, so 15 is the first number past it and -1 lies just below it. Both must
    // give an empty label, not an error. Adding a category means moving the upper probe too.
    EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(15)), "");
    EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(-1)), "");
}

TEST(AnalyticsEvents, EventNamesAndLabels) {
    const EventRow rows[] = {
        {0, "BeaconGetCount", "ビーコンイベント起動回数"},
        {1, "ShopBuyCount", "ショップでの購入"},
        {2, "HomeCharacterTapCount", "キャラクター立ち絵タップ回数"},
        {3, "HomeBannerTapCount", "ホームバナータップ回数"},
        {4, "QuestBattleStartCount", "ステージプレイ回数"},
        {5, "QuestUseFormationNumber", "バトルに使用した編成番号"},
        {6, "QuestPlotButtonTapCount", "あらすじボタンタップ回数"},
        {7, "QuestUnitEditButtonTapCount", "編成ボタンタップ回数"},
        {8, "QuestClearRewardCheckCount", "クリア報酬確認回数"},
        {9, "QuestChallengeMissionCheckCount", "チャレンジミッション確認回数"},
        {10, "UnitStrengthCount", "強化実行回数"},
        {11, "UnitForgeCount", "練磨実行回数"},
        {12, "UnitRecommendedButtonTapCount", "オススメボタンタップ回数"},
        {13, "UnitResetButtonTapCount", "リセットボタンタップ回数"},
        {14, "UnitSortButtonTapCount", "並び替えの選択状況"},
        {15, "UnitFilterButtonTapCount", "絞り込みの選択状況"},
        {16, "BattleClearCount", "ステージクリア回数"},
        {17, "BattleContinueCount", "コンティニューの使用回数"},
        {18, "BattleUseSpellCount", "陰陽術の使用回数"},
        {19, "BattleUseQuickCount", "早送りボタンの使用回数"},
        {20, "CafeSalesShortenCount", "営業短縮利用回数"},
        {21, "CafeSalseCancelCount", "営業中断回数"},
        {22, "CafeSalesIdleLevel", "アイドルレベル"},
        {23, "CafeIdleTapCount", "アイドルタップ回数"},
        {24, "CafeSalesCount", "営業実行回数"},
        {25, "CafeUnitTapCount", "神刀使いタップ回数"},
        {26, "DrawGachaCount", "ガチャ実行回数"},
        {27, "GachaSkipCount", "演出スキップ回数"},
        {28, "ScenarioSkipBittonTapCount", "スキップ回数"},
        {29, "ScenarioLogButtonTapCount", "ログタップ回数"},
        {30, "AlbumCharacterScenarioWatchCount", "キャラシナリオ閲覧回数"},
        {31, "AlbumWatchCount", "図鑑の閲覧状況"},
        {32, "AlbumUseZoomCount", "拡大表示確認回数"},
        {33, "AlbumCharacterFirstTimeEpisodeGetCount", "キャラ入手時エピソード解放個数"},
        {34, "AlbumCharacterLevelMaxEpisodeGetCount", "キャラレベルMAX時エピソード解放個数"},
        {35, "UserInfoUserRank", "陰陽師段位"},
        {36, "UserInfoPaidGemCount", "有償幻金石保有数"},
        {37, "UserInfoFeeGemCount", "無償幻金石保有数"},
        {38, "UserInfoStaminaRecoverCount", "スタミナ回復実行回数"},
        {39, "UserInfoAgeGroup", "年齢認証状況"},
        {40, "UserInfoFavoriteCharacterChangeCount", "お気に入り変更回数"},
        {41, "UserInfoSymbolName", "称号設定状況"},
        {42, "UserInfoTotalLoginCount", "総ログイン日数"},
        {43, "UserInfoItemButtonTapCount", "アイテム一覧ボタンタップ回数"},
        {44, "OtherSoundSetting", "サウンド設定"},
        {45, "OtherBattleSetting", "バトル設定"},
        {46, "OtherNotificationSetting", "通知設定"},
        {47, "TutorialStep", "チュートリアル進行度"},
        {48, "StrengthenPlayerAbilityCount", "戦時式力強化回数"},
        {49, "RecoveryApi", "復帰API"},
    };
    // Names are matched exactly as the enumeration spells them, such as CafeSalseCancelCount and
    // ScenarioSkipBittonTapCount. Correcting a spelling in one place alone breaks this check.
    for (auto& r : rows) {
        auto e = static_cast<CustomEventName>(r.value);
        EXPECT_EQ(Vornex::ExEnum::NameOf(e), r.name);
        EXPECT_EQ(ExCustomEventName::IdentificationName(e), r.label) << r.name;
    }
    // Fifty rows numbered 0 to 49 must cover the whole enumeration, which makes 50 the first
    // number without a label.
    EXPECT_EQ(Vornex::ExEnum::ToList<CustomEventName>().size(), std::size(rows));
    EXPECT_EQ(ExCustomEventName::IdentificationName(static_cast<CustomEventName>(50)), "");
    EXPECT_EQ(ExCustomEventName::IdentificationName(static_cast<CustomEventName>(-1)), "");
}

TEST(GameConstants, LinksAreTheLegalPagesAndTheWebSitePages) {
    const std::string site(AppConfig::WebsiteUrl);
    // The expectations below append paths that begin with a slash. A site address ending in one
    // would double it, so the test stops here instead of reporting three misleading mismatches.
    ASSERT_NE(site.back(), '/');
    EXPECT_EQ(GameConstants::Link::Help(), site + "/preregistration/koukai/help.html");
    EXPECT_EQ(GameConstants::Link::Credit(), site + "/news/staff-credit/");
    EXPECT_EQ(GameConstants::Link::Inquiry(), site + "/news/support/");
    // The legal pages share one host.
    const std::string& licence = GameConstants::Link::Licence();
    // The suffix has no leading slash, but the check below asks for one before it. Cutting the
    // suffix off then leaves a host part that keeps its final slash: "H/reg/license/index.html"
    // becomes "H/", to which the other legal paths can be added directly. The assertion also keeps
    // the subtraction of sizes from wrapping around.
    const std::string suffix = "reg/license/index.html";
    ASSERT_TRUE(licence.ends_with("/" + suffix)) << licence;
    const std::string host = licence.substr(0, licence.size() - suffix.size());
    EXPECT_TRUE(host.starts_with("https://"));
    EXPECT_EQ(GameConstants::Link::PrivacyPolicy(), host + "reg/policy/index.html");
    EXPECT_EQ(GameConstants::Link::Trade(), host + "reg/trade/index.html");
    // The social account is held to its scheme alone, since it shares neither the site nor the
    // legal host.
    EXPECT_TRUE(GameConstants::Link::SocialAccount().starts_with("https://"));
    // Built once: the same text object on every read.
    EXPECT_EQ(&GameConstants::Link::Inquiry(), &GameConstants::Link::Inquiry());
}

// The second part ends in a slash that must survive the join. Only the seam is normalised: one
// slash is added when the site has none, and none is added when it already has one.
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
    EXPECT_TRUE(AppConfig::DefaultStorageUrl.starts_with("https://"));
    EXPECT_TRUE(AppConfig::DefaultStorageUrl.ends_with("assets/"));
    EXPECT_TRUE(AppConfig::DefaultCdnStorageUrl.starts_with("https://"));
    EXPECT_TRUE(AppConfig::DefaultCdnStorageUrl.ends_with("assets/"));
    // The scheme is 8 characters long, so the search that follows starts at index 8 and skips the
    // scheme's own slashes. Even a single trailing slash would be found, which the link test also
    // relies on being absent.
    EXPECT_TRUE(AppConfig::WebsiteUrl.starts_with("https://"));
    // Without path: nothing after the host.
    EXPECT_EQ(AppConfig::WebsiteUrl.find('/', std::string_view("https://").size()),
              std::string_view::npos);
    EXPECT_EQ(AppConfig::AppVersion(), "Ver:1.2.0");
    EXPECT_EQ(AppConfig::AccessPoint, AccessPoint::product);
    // The number is pinned besides the name, because reordering the enumeration would change it
    // while the comparison above still passed.
    EXPECT_EQ(static_cast<int>(AppConfig::AccessPoint), 7);
    EXPECT_TRUE(ExAccessPoint::IsProduct(AppConfig::AccessPoint));
    EXPECT_FALSE(ExAccessPoint::IsTest(AppConfig::AccessPoint));
}

// Matching is sensitive to case and spaces, and text that matches nothing becomes 0, the same
// number as "test". "EXAM" gives 0 although "exam" gives 5, so a caller cannot tell a mistyped
// name from a real "test" by the result.
TEST(AccessPoint, ConvertMatchesNamesExactly) {
    const std::pair<const char*, int> cases[] = {
        {"test", 0},       {"staging", 1}, {"staging2", 2}, {"check", 3},
        {"preproduct", 4}, {"exam", 5},    {"stress", 6},   {"product", 7},
        {"Product", 0},    {"", 0},        {"product ", 0}, {"EXAM", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(static_cast<int>(ExAccessPoint::Convert(text)), value) << '"' << text << '"';
}

// The inner block ends the first runtime before the second one is created. Without it both would
// be alive at once, and the last check would not show that the setting went away with its owner.
TEST(AppConfig, ContentAddressesAreThisRuntimesSetting) {
    {
        tarvik_test::TestRuntime runtime;
        EXPECT_EQ(AppConfig::StorageUrl(), AppConfig::DefaultStorageUrl);
        EXPECT_EQ(AppConfig::CdnStorageUrl(), AppConfig::DefaultCdnStorageUrl);
        // One call replaces both the storage and the CDN address, so the two getters must return
        // the same text afterwards.
        AppConfig::SetContentUrl("http://127.0.0.1:4000/assets/");
        EXPECT_EQ(AppConfig::StorageUrl(), "http://127.0.0.1:4000/assets/");
        EXPECT_EQ(AppConfig::CdnStorageUrl(), "http://127.0.0.1:4000/assets/");
    }
    tarvik_test::TestRuntime next;
    EXPECT_EQ(AppConfig::StorageUrl(), AppConfig::DefaultStorageUrl);
}
