/*
 * Checks input rules, balances and beacon look-ups of the validation layer against a client
 * harness started at Home, together with the dialog each refusal does or does not put up. Tests
 * fill the repositories with rows, call a check, then call Shown() to read the dialog and clear it
 * away. That order matters: a dialog left open would be on top when the next check is read.
 * Blocked transfers and item or gem shortages have texts to compare, while a stamina shortage and
 * the beacon checks must stay silent.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/time/ServerTime.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/validation/Validation.h"
#include "tests/support/ClientHarness.h"

namespace {

using Tarvik::Validation;

class Validations : public ::testing::Test {
protected:
    void SetUp() override { client.StartAt("Home"); }
    // The dialog a failed check showed: its title and message; none gives two empty texts.
    std::pair<std::string, std::string> Shown() {
        // Two frames let a dialog requested by the check come up; the 30 after Dismiss let it go,
        // so that the next call does not read the same one again.
        client.StepFrames(2);
        auto* top = client.TopDialog();
        if (!top) return {};
        auto shown = std::make_pair(client.TitleOf(*top), client.MessageOf(*top));
        top->Dismiss();
        client.StepFrames(30);
        return shown;
    }
    tarvik_test::ClientHarness client;
};

TEST_F(Validations, TransferInputsAreTrimmedAndCountedWithTheirDialogs) {
    struct Case {
        const char* code;
        const char* password;
        bool password6to20;
        bool migration;
    };
    // Lengths count after trimming. The password bounds are met from both sides with 5 and 21
    // characters, and codes of 7 and 9 fail where 8 passes. " ABCDEFGH " is 10 characters raw and
    // passes only because 8 remain once the blanks are cut.
    for (Case c :
         {Case{"ABCDEFGH", "  abcdef  ", true, true}, Case{"ABCDEFGH", "abcde", false, false},
          Case{"ABCDEFGH", "abcdefghijklmnopqrstu", false, false},
          Case{"ABCDEFG", "abcdef", true, false}, Case{"ABCDEFGHI", "abcdef", true, false},
          Case{" ABCDEFGH ", "abcdef", true, true}}) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.password);
        EXPECT_EQ(Validation::Common::IsValidMigrationPassword(c.password), c.password6to20);
        auto passwordDialog = Shown();
        EXPECT_EQ(passwordDialog.first.empty(), c.password6to20);
        EXPECT_EQ(Validation::Common::IsValidMigration(c.code, c.password), c.migration);
        auto migrationDialog = Shown();
        if (!c.migration) {
            // A bad code and a bad password give the same title and message, so the dialog does
            // not tell which of the two was wrong.
            EXPECT_EQ(migrationDialog.first, Validation::Common::kPasswordErrorTitle);
            EXPECT_EQ(migrationDialog.second, Validation::Common::kMigrationErrorMessage);
        }
    }
    // Blank text is refused even with a minimum of 0. In the next check " ab " is 4 characters raw
    // and fits the maximum of 2 only when trimmed.
    EXPECT_FALSE(Validation::Common::IsValidString("   ", 0, 5));
    EXPECT_TRUE(Validation::Common::IsValidString(" ab ", 1, 2));
    auto check = Validation::Common::IsValidStringWithAlertDialog("", "t", "m", 1, 3);
    EXPECT_FALSE(check.Result());
}

TEST_F(Validations, AccountRowStaminaItemsAndGems) {
    // No account row: the dialog that leads back to the title.
    EXPECT_FALSE(Validation::Common::IsValidUserBasicInfo());
    auto missing = Shown();
    EXPECT_EQ(missing.second, Validation::Common::kUnknownErrorMessage);

    Tarvik::UserBasicInfoRepository::Insert(
        engine::JsonDict{{"id", 1}, {"userId", 5}, {"stamina", 10}, {"maxStamina", 20}});
    Tarvik::StaminaManager::Initialize(10, 20, 60, Vornex::ServerTime::Now());
    // Having exactly the cost is enough: 10 of 10 passes, 11 does not.
    EXPECT_TRUE(Validation::Common::EnoughStamina(10));
    EXPECT_FALSE(Validation::Common::EnoughStamina(11));
    EXPECT_TRUE(Shown().first.empty());  // a plain shortage shows nothing

    EXPECT_FALSE(Validation::UserItem::EnoughItems(nullptr, nullptr, 1));
    EXPECT_EQ(Shown().first, Validation::UserItem::kShortageTitle);

    Tarvik::UserItemRepository::Insert(
        engine::JsonDict{{"id", 1}, {"itemId", 90102}, {"quantity", 30}});
    Tarvik::UserItemRepository::Insert(
        engine::JsonDict{{"id", 2}, {"itemId", 90101}, {"quantity", 500}});
    // Item 90102 holds 30 and item 90101 holds 500. A price of 100 passes only if the 500 count;
    // with false they do not, and 30 falls short.
    EXPECT_TRUE(Validation::UserItem::EnoughGems(100));
    EXPECT_FALSE(Validation::UserItem::EnoughGems(100, false));
    auto gems = Shown();
    EXPECT_EQ(gems.first, "有償幻金石不足");
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this word.
    EXPECT_EQ(gems.second.rfind("有償", 0), 0u);
}

TEST_F(Validations, BeaconsAreCheckedAgainstTheMasterTheDeviceAndTheRewardsWithoutDialogs) {
    // A row under id 0 shows that ids of 0 and below are refused before any look-up.
    Tarvik::MasterBeaconRepository::Insert(engine::JsonDict{{"id", 0}, {"unitId", 1}});
    Tarvik::MasterBeaconRepository::Insert(engine::JsonDict{{"id", 7}, {"unitId", 1}});
    Tarvik::LocalUserBeaconReceiveRepository::Insert(
        engine::JsonDict{{"id", 1}, {"masterBeaconId", 7}});
    Tarvik::UserReceiveBeaconRewardRepository::Insert(
        engine::JsonDict{{"id", 1}, {"userId", 5}, {"beaconId", 7}});
    struct Case {
        std::int64_t id;
        bool master, local, rewarded;
    };
    // Id 7 has a row in all three repositories, id 8 in none.
    for (Case c : {Case{7, true, true, true}, Case{8, false, false, false},
                   Case{0, false, false, false}, Case{-7, false, false, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Validation::Beacon::ExistMasterBeaconById(c.id), c.master);
        EXPECT_EQ(Validation::Beacon::ExistLocalDataById(c.id), c.local);
        EXPECT_EQ(Validation::Beacon::IsReceivedBeaconRewardById(c.id), c.rewarded);
    }
    // Nothing in the loop dismisses a dialog, so a single look after it covers the checks of all
    // four ids.
    EXPECT_TRUE(Shown().first.empty());
}

}  // namespace
