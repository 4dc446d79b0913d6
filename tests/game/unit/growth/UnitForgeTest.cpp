// Forging over the fake servers: the material cells and the gate from the real held
// quantities, one "ForgingWeapon" per tap with the tables after, the cap's notice, and the
// material detail pop-up.
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/SpriteLibrary.h"
#include "game/data/master/MasterForgeMaterialEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/unit/growth/ForgeMaterialData.h"
#include "game/unit/growth/UnitForgeDetailPresener.h"
#include "game/unit/growth/UnitForgePresenter.h"
#include "tests/game/unit/growth/GrowthFixture.h"

namespace growth_test {
namespace {

// The shown counts stop at 99; whether the material is held uses the real quantity.
TEST(ForgeMaterialDataTest, ShownCountsStopAt99AndTheGateUsesTheRealQuantity) {
    // Each row follows one arithmetic: `before` is the held count capped at 99, `after` is held
    // minus needed kept within 0 to 99, and `warning` carries the uncapped difference without its
    // sign. With 200 held and 60 needed, 140 are left, so `after` reads 99 while the warning text
    // still says 140.
    struct Case {
        // Empty means the player has no row for the item at all, which reaches the data object as
        // a null item, not as a quantity of 0.
        std::optional<std::int64_t> held;
        std::int32_t needed;
        bool hold;
        std::int64_t before, after;
        const char* warning;
    };
    const Case cases[] = {
        {std::nullopt, 4, false, 0, 0, "あと4"},  // never held
        {8, 8, true, 8, 0, "あと0"},              // exactly enough
        {150, 60, true, 99, 90, "あと90"},        // 90 are left, whatever the first label
        {200, 60, true, 99, 99, "あと140"},
        {5, 8, false, 5, 0, "あと3"},
        {150, 120, true, 99, 30, "あと30"},  // more than 99 needed, and held
        {110, 120, false, 99, 0, "あと10"},
    };
    for (const Case& c : cases) {
        auto material = std::make_shared<MasterForgeMaterialEntity>();
        material->SetField(
            engine::Json::Parse(R"({"id":1,"characterId":1,"materialId":2002,"quantity":)" +
                                std::to_string(c.needed) + "}")
                .AsDict());
        std::shared_ptr<UserItemEntity> item;
        if (c.held) {
            item = std::make_shared<UserItemEntity>();
            item->SetQuantity(*c.held);
        }
        ForgeMaterialData data(material, item);
        // A never-held item prints as -1, so a failure there can't be mistaken for a held quantity
        // of 0.
        const std::string what =
            std::to_string(c.held.value_or(-1)) + " held, " + std::to_string(c.needed) + " needed";
        EXPECT_EQ(data.IsHold(), c.hold) << what;
        EXPECT_EQ(data.HeldItemQuantity(), c.before) << what;
        EXPECT_EQ(data.SpentHeldQuantity(), c.after) << what;
        EXPECT_EQ(data.WarningQuantityToString(), c.warning) << what;
    }
}

// Tests call OpenForge first, since the other screen helpers go through `screen_` without a null
// check; SetHeld alone doesn't need the screen.
class UnitForge : public GrowthScreen {
protected:
    // Returns null when the screen did not open. The wait for a first selection is not asserted
    // here, so a timeout shows up only in the later checks.
    UnitForgePresenter* OpenForge() {
        screen_ = engine::Ref<UnitForgePresenter>(Open<UnitForgePresenter>(LevelState::UnitForge));
        if (screen_) client->RunUntil([&] { return screen_->Selected() != nullptr; }, kShortWait);
        return screen_.Get();
    }
    // Picks the unit by handing its list entry straight to the presenter, without a tap on the
    // grid. FAIL leaves only this helper, so the test body runs on after a missing unit.
    void Select(std::int64_t masterId) {
        for (const auto& entry : screen_->List())
            if (entry && entry->MasterCharacterId() == masterId) {
                screen_->UpdaterView(entry, nullptr);
                return;
            }
        FAIL() << "no unit " << masterId << " listed";
    }
    UnitForgeView* View() const { return screen_->unitForgeView.Get(); }
    // Indexes into the result count active cells only. The list is built anew on each call, so
    // checks made after a forge or a new selection see the current cells.
    std::vector<ForgeMaterialPresenter*> ShownCells() const {
        std::vector<ForgeMaterialPresenter*> cells;
        for (auto& cell : View()->forgeMaterialPresenterList)
            if (cell && cell->GetNode()->ActiveSelf()) cells.push_back(cell.Get());
        return cells;
    }
    // Changes rows that already exist; an item without a row stays unheld.
    void SetHeld(std::int64_t itemId, std::int64_t quantity) {
        EditWorld([=](engine::JsonDict& world) {
            for (auto& row : *world.Find("tables")->AsDict()->Find("userItem")->AsList())
                if (row.AsDict()->At("itemId").AsInteger() == itemId)
                    row.AsDict()->Set("quantity", quantity);
        });
    }

    engine::Ref<UnitForgePresenter> screen_;
};

TEST_F(UnitForge, ForgingSpendsTheMaterialsAndShowsTheServersAdditionalPoint) {
    ASSERT_NE(OpenForge(), nullptr);
    // Unit 1004 needs one of 2002 (1 held) and 60 of 2003 (150 held).
    Select(1004);
    ASSERT_EQ(ShownCells().size(), 2u);
    // The two labels are capped separately: 150 held shows as 99, and what is left is 150 - 60 =
    // 90, not 99 - 60 = 39.
    EXPECT_EQ(ShownCells()[1]->fontOldText->GetText(), "99");
    EXPECT_EQ(ShownCells()[1]->fontNewText->GetText(), "90");
    EXPECT_EQ(ShownCells()[0]->fontNewText->GetText(), "0");
    ASSERT_TRUE(View()->ForgeEnabled());
    TapButton(screen_->forgeButton.Get());
    // The effect shows, then input comes back a second later.
    ASSERT_TRUE(
        client->RunUntil([&] { return Active(View()->forgeEffectObject); }, kPatientFrames));
    // Input is off while the effect plays, so a second tap can't start another forge in between.
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    ASSERT_TRUE(
        client->RunUntil([&] { return !Active(View()->forgeEffectObject); }, kPatientFrames));
    ASSERT_TRUE(Ready("UnitForge"));
    // The request carries the player's own character row, 14, while the list was searched by
    // master id 1004.
    EXPECT_EQ(Bodies("ForgingWeapon", "UserCharacterId"), (std::vector<Ids>{{14}}));
    EXPECT_EQ(UserCharacterRepository::FindById(14)->AdditionalPoint(), 6);
    EXPECT_EQ(UserItemRepository::FindByItemType(2003)->Quantity(), 90);
    EXPECT_EQ(UserItemRepository::FindByItemType(2002)->Quantity(), 0);
    // The selection must survive the table update and show the new value too, not just the
    // repository's row.
    EXPECT_EQ(screen_->Selected()->MasterCharacterId(), 1004);
    EXPECT_EQ(screen_->Selected()->AdditionalPoint(), 6);
    EXPECT_NE(View()->levelText->GetText().find("+6"), std::string::npos);
    // The first material is gone now: the cell warns and the gate is shut.
    EXPECT_FALSE(View()->ForgeEnabled());
    EXPECT_TRUE(Active(ShownCells()[0]->warningState));
    // None held against one needed leaves the player one short.
    EXPECT_EQ(ShownCells()[0]->warningText->GetText(), "あと1");
    TapButton(screen_->forgeButton.Get());
    // The extra frames give a wrongly sent request time to reach the server before the calls are
    // counted; the one call is the earlier forge.
    client->StepFrames(20);
    EXPECT_EQ(server->CallsOf("ForgingWeapon").size(), 1u);
}

TEST_F(UnitForge, AMaterialNeedingMoreThan99IsHeldWhenMoreThanThatIsHeld) {
    ASSERT_NE(OpenForge(), nullptr);
    // Unit 1007 needs 120 of 2004; 150 are held.
    Select(1007);
    ASSERT_EQ(ShownCells().size(), 1u);
    // Comparing the capped 99 with the 120 needed would put this cell in its warning state.
    EXPECT_TRUE(Active(ShownCells()[0]->normalState));
    EXPECT_EQ(ShownCells()[0]->fontOldText->GetText(), "99");
    EXPECT_EQ(ShownCells()[0]->fontNewText->GetText(), "30");
    ASSERT_TRUE(View()->ForgeEnabled());
    TapButton(screen_->forgeButton.Get());
    ASSERT_TRUE(
        client->RunUntil([&] { return Active(View()->forgeEffectObject); }, kPatientFrames));
    ASSERT_TRUE(Ready("UnitForge"));
    EXPECT_EQ(UserItemRepository::FindByItemType(2004)->Quantity(), 30);
    EXPECT_EQ(UserCharacterRepository::FindById(17)->AdditionalPoint(), 1);
}

TEST_F(UnitForge, TooFewMaterialsNoMaterialsAndTheCapShutTheGate) {
    // Two held against the three that unit 1003 needs: one short, as the warning text checks.
    SetHeld(2002, 2);
    ASSERT_NE(OpenForge(), nullptr);
    Select(1003);  // needs 3 of 2002
    ASSERT_EQ(ShownCells().size(), 1u);
    EXPECT_TRUE(Active(ShownCells()[0]->warningState));
    EXPECT_EQ(ShownCells()[0]->warningText->GetText(), "あと1");
    EXPECT_FALSE(View()->ForgeEnabled());
    TapButton(screen_->forgeButton.Get());
    client->StepFrames(20);
    EXPECT_TRUE(server->CallsOf("ForgingWeapon").empty());

    Select(1002);  // no material rows
    EXPECT_TRUE(ShownCells().empty());
    // An empty cell list has two causes, and this notice tells them apart: it stays hidden for a
    // unit without materials and shows for one at the cap.
    EXPECT_FALSE(Active(View()->impossibleForgeText));
    // A gate that only asked whether every listed material is held would open here, as an empty
    // list has none missing.
    EXPECT_FALSE(View()->ForgeEnabled());

    Select(1008);  // at the additional-point cap, its material held
    // The cells are hidden even though the material is held, so it is the cap and not a shortage
    // that shuts the gate.
    EXPECT_TRUE(ShownCells().empty());
    EXPECT_TRUE(Active(View()->impossibleForgeText));
    EXPECT_FALSE(View()->ForgeEnabled());
}

TEST_F(UnitForge, TouchingAMaterialOpensItsDetailAndCloseReturns) {
    ASSERT_NE(OpenForge(), nullptr);
    Select(1004);
    ASSERT_FALSE(ShownCells().empty());
    // The second cell is material 2003, in the same order as in the first forging test, hence the
    // icon name expected below.
    TapButton(ShownCells()[1]->materialButton.Get());
    ASSERT_TRUE(Ready("UnitForgeItemDetailPop"));
    auto* pop = Top<UnitForgeDetailPresener>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->itemImage->Sprite(), "Icon/item_2003");
    // A matching name alone would pass with no picture behind it, so the sprite must also be found
    // in the library.
    EXPECT_NE(engine::SpriteLibrary::Current().Find(pop->itemImage->Sprite()), nullptr);
    // The item's own master row names and describes it.
    EXPECT_EQ(pop->itemNameText->GetText(), "玉鋼");
    EXPECT_EQ(pop->itemDescriptionText->GetText(), "ユニットの錬磨に使う鋼");
    TapButton(pop->closeButton.Get());
    EXPECT_TRUE(Ready("UnitForge"));
}

}  // namespace
}  // namespace growth_test
