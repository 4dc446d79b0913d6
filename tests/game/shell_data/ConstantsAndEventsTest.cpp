#include <gtest/gtest.h>

#include "framework/ext/ExEnum.h"
#include "game/shell/CustomEventName.h"
#include "game/shell/CustomEventType.h"
#include "game/shell/GameColor.h"
#include "game/shell/GameConstants.h"

using namespace Tarvik;

TEST(GameColor, ColoursAreTheUiPalette) {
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
    EXPECT_EQ(GameConstants::Vector::TapDownDefaultVector, (engine::Vector3{0.9f, 0.9f, 1}));
    EXPECT_EQ(GameConstants::Vector::TapUpDefaultVecor, engine::Vector3::One());
}

TEST(AnalyticsEvents, CategoryLabels) {
    const char* labels[] = {"タイトル", "ビーコン",   "ショップ", "ホーム",         "クエスト",
                            "編成",     "バトル",     "カフェ",   "ガチャ",         "シナリオ",
                            "図鑑",     "陰陽師情報", "その他",   "チュートリアル", "API"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(i)), labels[i])
            << i;
    EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(15)), "");
    EXPECT_EQ(ExCustomEventType::IdentificationName(static_cast<CustomEventType>(-1)), "");
}

TEST(AnalyticsEvents, EventLabels) {
    struct Row {
        int value;
        const char* name;
        const char* label;
    };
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
    EXPECT_EQ(Vornex::ExEnum::ToList<CustomEventName>().size(), 50u);
    for (auto e : Vornex::ExEnum::ToList<CustomEventName>())
        EXPECT_FALSE(ExCustomEventName::IdentificationName(e).empty());
    EXPECT_EQ(ExCustomEventName::IdentificationName(static_cast<CustomEventName>(50)), "");
}
