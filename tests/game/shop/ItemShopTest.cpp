// The item shop over the client harness and the fake game server: what each tab lists, the
// buy flow with its limits, dates and gems, and the tab looks.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shop/ShopItemDetailPresenter.h"
#include "game/shop/ShopPresenter.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using Tarvik::ShopCategoryType;
using Tarvik::ShopPresenter;

// The two gem balances are kept as separate items, because a buy takes free gems before paid ones
// and some offers take paid gems only.
constexpr std::int64_t kFree = 90101;
constexpr std::int64_t kPaid = 90102;

// Opens the shop on a chosen tab and reads its lists through the presenters, so the tests compare
// what the cells hold and show with the rows on the server.
class ItemShop : public tarvik_test::ShopFixture {
protected:
    // The category reaches the presenter through the view-did-load hook, which has to be set
    // before PushLevel starts the load. A level without a ShopPresenter gets an empty task.
    // Returns null when the Shop screen does not come up, so callers assert on the result before
    // they use it.
    ShopPresenter* Open(ShopCategoryType category) {
        Vornex::LevelManager::OnViewDidLoad([category](Vornex::LevelData& level) {
            auto* shop = level.FindPresenter<ShopPresenter>();
            return shop ? shop->Initialize(category) : engine::Task{};
        });
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Shop));
        if (!OnScreen("Shop")) return nullptr;
        client->StepFrames(2);
        return Presenter<ShopPresenter>();
    }
    // Keeps list order and leaves out cells that are switched off. ActiveSelf looks at the cell's
    // own flag and not at its parents, so the list of a tab that is not showing can be read as
    // well.
    static std::vector<std::int64_t> Listed(ShopPresenter* shop, ShopCategoryType category) {
        std::vector<std::int64_t> ids;
        for (const auto& cell : shop->ListOf(category)->Cells())
            if (cell && cell->GetNode()->ActiveSelf()) ids.push_back(cell->Offer()->Id());
        return ids;
    }
    // Finds a cell whether it is active or not, and gives null when the tab has none for the
    // offer. The offer is read without a test, so a cell in the list must already hold one.
    Tarvik::ShopItemCellPresenter* CellOf(ShopPresenter* shop, ShopCategoryType category,
                                          std::int64_t id) {
        for (const auto& cell : shop->ListOf(category)->Cells())
            if (cell && cell->Offer()->Id() == id) return cell.Get();
        return nullptr;
    }
    // The tab's look is the sprite on the button's own node, which must carry an Image.
    static std::string SpriteOf(engine::Button* tab) {
        return tab->GetNode()->GetComponent<engine::Image>()->Sprite();
    }
};

// Opening the shop on one tab fills all three lists, which is why the Default and Rankup offers
// can be checked while Limited is on show.
TEST_F(ItemShop, EachTabListsItsOffersOnSaleWithinRankAndLimit) {
    auto* shop = Open(ShopCategoryType::Limited);
    ASSERT_NE(shop, nullptr);
    // Offer 202 ended; 302 needs rank 50 (the account is 12).
    EXPECT_EQ(Listed(shop, ShopCategoryType::Default), (std::vector<std::int64_t>{101, 102, 103}));
    EXPECT_EQ(Listed(shop, ShopCategoryType::Limited), (std::vector<std::int64_t>{201}));
    EXPECT_EQ(Listed(shop, ShopCategoryType::Rankup), (std::vector<std::int64_t>{301}));
    // The requested list and tab show.
    EXPECT_TRUE(shop->ListOf(ShopCategoryType::Limited)->GetNode()->ActiveSelf());
    EXPECT_FALSE(shop->ListOf(ShopCategoryType::Default)->GetNode()->ActiveSelf());
    EXPECT_EQ(SpriteOf(shop->limitedButton.Get()), ShopPresenter::kSelectedTabSprite);
    // The free balance alone. The 50 paid gems are not in this label; they count only in the total
    // of 300 in the confirm message below.
    EXPECT_EQ(shop->heldFreeCurrencyText->GetText(), "250");
    // Offer 102 bought once of three; 103 is paid-only.
    auto* limited = CellOf(shop, ShopCategoryType::Default, 102);
    // Three allowed less one bought leaves two. The same remainder appears in the confirm message,
    // so cell and dialog must agree.
    EXPECT_EQ(limited->itemLimitQtyText->GetText(), "<size=15>あと</size>2回");
    EXPECT_FALSE(CellOf(shop, ShopCategoryType::Default, 101)->itemLimitQty->ActiveSelf());
    EXPECT_EQ(CellOf(shop, ShopCategoryType::Default, 103)->itemPriceText->GetText(), "(有償) 100");
    const std::string confirm =
        Tarvik::ShopItemCellPresenter::PurchaseConfirmMessage(*limited->Offer());
    EXPECT_NE(confirm.find("残り購入回数：2\n"), std::string::npos);
    // Offer 101 has no limit, so the line with the remaining purchases is left out altogether
    // instead of showing some number.
    const std::string unlimited = Tarvik::ShopItemCellPresenter::PurchaseConfirmMessage(
        *CellOf(shop, ShopCategoryType::Default, 101)->Offer());
    EXPECT_EQ(unlimited.find("残り購入回数"), std::string::npos);
    // The total comes first and then its parts: 50 paid and 250 free make 300. The gap between the
    // parts is a full-width space, which an ordinary space would not match.
    EXPECT_NE(
        unlimited.find("幻金石は無償分から優先的に消費されます\n所持幻金石：300個\n（有償：50個"
                       "\u3000無償：250個）\n"),
        std::string::npos);
}

// Follows one purchase from the press through the confirm and completion dialogs to the balances
// on the server and on the screen.
TEST_F(ItemShop, ABuySpendsGemsSendsThePresentAndHidesASoldOutCell) {
    auto* shop = Open(ShopCategoryType::Limited);
    ASSERT_NE(shop, nullptr);
    auto* cell = CellOf(shop, ShopCategoryType::Limited, 201);  // limit 1, 200 gems
    ASSERT_NE(cell, nullptr);
    TapButton(cell->buyButton.Get());
    EXPECT_EQ(TopTitle(), "購入確認");
    ASSERT_TRUE(client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::Yes)));
    EXPECT_EQ(TopTitle(), "購入完了");
    EXPECT_NE(client->MessageOf(*client->TopDialog()).find("プレゼントボックスへ送られます"),
              std::string::npos);
    ASSERT_TRUE(client->PressDialogButton(1));
    // This buy uses up the limit of 1, so the cell must hide. The wait is on that condition
    // because the change comes some frames after the dialog is closed.
    ASSERT_TRUE(client->RunUntil([&] { return !cell->GetNode()->ActiveSelf(); }, 2000));
    // Free gems first: 250 free pay all 200.
    EXPECT_EQ(ServerItem(kFree), 50);
    EXPECT_EQ(ServerItem(kPaid), 50);
    // The label follows the new balance while the shop stays open.
    EXPECT_EQ(shop->heldFreeCurrencyText->GetText(), "50");
    ASSERT_EQ(server.CallsOf("BuyItem").size(), 1u);
    EXPECT_EQ(server.CallsOf("BuyItem").front().Data().Find("ItemShopId")->AsInteger(), 201);
}

// Both refusals come from the client's own checks at the press, so the dialog must appear without
// a BuyItem call reaching the server.
TEST_F(ItemShop, RefusalsBeforeTheCallSendNothing) {
    struct Case {
        const char* name;
        std::int64_t offer;
        ShopCategoryType category;
        double secondsLater;  // the server clock at the press
        const char* title;
    };
    const Case cases[] = {
        // 500 free but 50 paid: a paid-only offer of 100 is short although the total covers it.
        {"paid gems short", 103, ShopCategoryType::Default, 0, "有償幻金石不足"},
        {"period over at the press", 201, ShopCategoryType::Limited, 0, "販売期間終了"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refusal dialog of the first case is left open, so the next case starts the client
        // again instead of going on from there.
        StartClient();
        // Set before the shop opens. In the second case 500 free gems cover the price of 200,
        // which leaves the sale period as the only ground for refusal.
        SetItem(kFree, 500);
        auto* shop = Open(c.category);
        ASSERT_NE(shop, nullptr);
        auto* cell = CellOf(shop, c.category, c.offer);
        ASSERT_NE(cell, nullptr);
        // The clock moves only after the shop has listed the offer. Moved earlier, it would keep
        // the offer off the list, and there would be no cell to press.
        if (std::string(c.title) == "販売期間終了")
            Vornex::ServerTime::Initialize(Vornex::DateTime(2099, 1, 1, 0, 0, 1));
        TapButton(cell->buyButton.Get());
        EXPECT_EQ(TopTitle(), c.title);
        EXPECT_TRUE(server.CallsOf("BuyItem").empty());
    }
}

// The end date belongs to the sale period: at 00:00:00, the end itself, the offer is on sale, and
// one second later it is not. This needs the row and the clock only, so no shop is opened.
TEST_F(ItemShop, AnOfferEndingNowIsStillOnSale) {
    auto offer = Tarvik::MasterItemShopRepository::FindById(201);
    ASSERT_NE(offer, nullptr);
    Vornex::ServerTime::Initialize(Vornex::DateTime(2099, 1, 1, 0, 0, 0));
    EXPECT_TRUE(offer->IsWithinSaleDates());
    Vornex::ServerTime::Initialize(Vornex::DateTime(2099, 1, 1, 0, 0, 1));
    EXPECT_FALSE(offer->IsWithinSaleDates());
}

// Tab looks change in pairs, the former tab to unselected and the new one to selected. Category 5
// has no tab, so the first tap finds no former one and leaves the sprites alone. It does make
// Limited the former tab for the second tap.
TEST_F(ItemShop, ACategoryOutsideTheTabsSelectsNoTabUntilTwoTaps) {
    auto* shop = Open(static_cast<ShopCategoryType>(5));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(SpriteOf(shop->defaultButton.Get()), ShopPresenter::kSelectedTabSprite);  // layout's
    EXPECT_EQ(SpriteOf(shop->limitedButton.Get()), ShopPresenter::kUnselectedTabSprite);
    TapButton(shop->limitedButton.Get());
    client->StepFrames(5);
    // One tap has no pair: no look changes, but the list follows the tab.
    EXPECT_EQ(SpriteOf(shop->limitedButton.Get()), ShopPresenter::kUnselectedTabSprite);
    EXPECT_TRUE(shop->ListOf(ShopCategoryType::Limited)->GetNode()->ActiveSelf());
    TapButton(shop->rankUpButton.Get());
    client->StepFrames(5);
    EXPECT_EQ(SpriteOf(shop->rankUpButton.Get()), ShopPresenter::kSelectedTabSprite);
    EXPECT_EQ(SpriteOf(shop->limitedButton.Get()), ShopPresenter::kUnselectedTabSprite);
    // The category is updated by the taps, although the first of them changed no sprite.
    EXPECT_EQ(shop->Category(), ShopCategoryType::Rankup);
    EXPECT_EQ(Tarvik::ExShopCategoryType::ShopName(static_cast<ShopCategoryType>(5)), "");
    EXPECT_EQ(Tarvik::ExShopCategoryType::ShopName(ShopCategoryType::Rankup), "段位ショップ");
}

TEST_F(ItemShop, TabLabelsTakeTheSelectedLookWithTheirTab) {
    auto* shop = Open(ShopCategoryType::Default);
    ASSERT_NE(shop, nullptr);
    // Takes the first Text at or below the tab's node and reads it without a null test, so a tab
    // must have a label.
    auto colour = [](engine::Button* tab) {
        return tab->GetNode()->GetComponentInChildren<engine::Text>()->GetColor();
    };
    EXPECT_EQ(colour(shop->defaultButton.Get()), Tarvik::GameColor::SelectedTextColor);
    EXPECT_EQ(colour(shop->limitedButton.Get()), Tarvik::GameColor::UnSelectedTextColor);
    TapButton(shop->limitedButton.Get());
    client->StepFrames(5);
    EXPECT_EQ(colour(shop->limitedButton.Get()), Tarvik::GameColor::SelectedTextColor);
    EXPECT_EQ(colour(shop->defaultButton.Get()), Tarvik::GameColor::UnSelectedTextColor);
    // Rankup took no part in the change from Default to Limited and keeps its unselected colour.
    EXPECT_EQ(colour(shop->rankUpButton.Get()), Tarvik::GameColor::UnSelectedTextColor);
}

TEST_F(ItemShop, AnOffersPictureOpensItsDetailOnOneLineAndCloseReturnsToTheShop) {
    // A name written on two lines for the cell.
    engine::JsonDict edited;
    // Copies the row of offer 101 so that the new offer keeps its price, dates and category, and
    // only the id and the texts differ.
    for (const auto& row : tarvik_test::MasterRows("ItemShop"))
        if (row.AsDict()->Find("id")->AsInteger() == 101) edited = *row.AsDict();
    // An empty dictionary here means that no row 101 was found, and the offer built from it would
    // lack those fields.
    ASSERT_TRUE(edited.Find("id"));
    edited.Set("id", std::int64_t{2801});
    edited.Set("name", "回復の\n秘薬");
    edited.Set("description", "スタミナを全回復する。");
    // Inserted before the shop opens, so that the offer is there when the lists are filled.
    Tarvik::MasterItemShopRepository::Insert(edited);
    auto* shop = Open(ShopCategoryType::Default);
    ASSERT_NE(shop, nullptr);
    auto* cell = CellOf(shop, ShopCategoryType::Default, 2801);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->itemButton.Get(), nullptr);
    TapButton(cell->itemButton.Get());
    ASSERT_TRUE(OnScreen("ShopItemDetailPopup"));
    auto* detail = Presenter<Tarvik::ShopItemDetailPresenter>();
    ASSERT_NE(detail, nullptr);
    // The line break in the name turns into two spaces, so the popup shows it on a single line.
    EXPECT_EQ(detail->nameText->GetText(), "回復の  秘薬");
    EXPECT_EQ(detail->detailsText->GetText(), "スタミナを全回復する。");
    EXPECT_TRUE(server.Calls().empty());  // looking buys nothing
    TapButton(detail->button.Get());
    EXPECT_TRUE(OnScreen("Shop"));
    // The Shop can be the current screen again while the popup is still being removed, so the end
    // of the sub-level is awaited separately.
    EXPECT_TRUE(client->RunUntil([this] { return client->SubLevelCount() == 0; }, 600));
}

TEST_F(ItemShop, TheIdolRisesIntoItsPlaceWhenTheShopIsShown) {
    // Without the café's bundle the kit's figure stands in for the idol's template.
    Tarvik::MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", Tarvik::ShopIdolController::kIdolCharacterId}, {"typeId", 3}});
    auto* shop = Open(ShopCategoryType::Default);
    ASSERT_NE(shop, nullptr);
    Tarvik::ShopIdolController* idol = shop->shopIdolController.Get();
    ASSERT_NE(idol, nullptr);
    engine::Node* holder = idol->parent.Get();
    ASSERT_NE(holder, nullptr);
    auto* rect = holder->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // A holder without a CanvasGroup counts as fully opaque. The checks for 0 further down
    // therefore also prove that a group is there.
    auto alpha = [holder] {
        auto* group = holder->GetComponent<engine::CanvasGroup>();
        return group ? group->Alpha() : 1.0f;
    };
    // There is no tween after Initialize, so the pointer is tested before its state is asked.
    auto settled = [&] { return idol->ShowTween() && idol->ShowTween()->IsComplete(); };
    // Read while the appearance may still be running: this is the stored place of the layout, not
    // the position of the moment.
    const engine::Vector2 rest = idol->RestPosition();

    // Shown: the stand rises and fades in, and comes to rest where the layout put it.
    ASSERT_TRUE(client->RunUntil(settled, 600));
    ASSERT_EQ(holder->ChildCount(), 1u);
    EXPECT_EQ(holder->GetChild(0)->Name(), "chr_story_500201");
    EXPECT_TRUE(holder->ActiveInHierarchy());
    EXPECT_EQ(rect->AnchoredPosition(), rest);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    // Set up again: hidden and stopped, back in its place, until the next appearance.
    idol->Initialize();
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(idol->ShowTween(), nullptr);
    EXPECT_EQ(rect->AnchoredPosition(), rest);

    // The appearance starts below its place, unseen; replayed half-way it starts over from
    // the same place and still ends at rest (no drift).
    idol->PlayAnimation();
    // Checked before any frame is stepped, so PlayAnimation itself must show the holder, clear its
    // alpha and put it at the start.
    EXPECT_TRUE(holder->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(rect->AnchoredPosition(),
              (engine::Vector2{rest.x, rest.y - Tarvik::ShopIdolController::kShowRise}));
    // A few frames move the holder away from its start. A replay that took the present position
    // for the resting place would then start too low and end below the layout's place.
    client->StepFrames(3);
    idol->PlayAnimation();
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(rect->AnchoredPosition(),
              (engine::Vector2{rest.x, rest.y - Tarvik::ShopIdolController::kShowRise}));
    // Initialize dropped the finished tween of the first appearance, so this wait can only be met
    // by a replayed one.
    ASSERT_TRUE(client->RunUntil(settled, 600));
    EXPECT_EQ(rect->AnchoredPosition(), rest);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

}  // namespace
