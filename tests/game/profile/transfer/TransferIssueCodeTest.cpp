// Issuing a transfer code from the settings menu over the fake servers: the password check,
// the code pop, and the password kept out of every file and log line.
#include <gtest/gtest.h>

#include <string>

#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/profile/transfer/OtherMigrationPop01Presenter.h"
#include "game/profile/transfer/OtherMigrationPop02Presenter.h"
#include "game/shell/ui/validation/Validation.h"
#include "tests/game/profile/transfer/TransferFixture.h"

namespace transfer_test {
namespace {

using Tarvik::OtherMigrationPop01Presenter;
using Tarvik::OtherMigrationPop02Presenter;

// Issue leaves the flow at the password pop's answer, and each test then reads either a refusal
// dialog through Answer or the second pop through CodePop. What was sent is judged from the
// server's own list of calls, not from the pops.
class IssueCode : public TransferFixture {
protected:
    // Starts from the settings menu, so a pop left open by an earlier round must be closed first.
    // The assertion in here ends only this helper, which is why callers check the next pop for
    // null themselves.
    void Issue(const std::string& password) {
        TapIn("Other", "migrationButton");
        auto* pop = Ready<OtherMigrationPop01Presenter>("OtherMigration01Pop");
        ASSERT_NE(pop, nullptr);
        pop->inputField->SetText(password);
        client->Tap(*pop->okButton->GetNode());
        client->PlayInput();
    }
    OtherMigrationPop02Presenter* CodePop() {
        return Ready<OtherMigrationPop02Presenter>("OtherMigration02Pop");
    }
    // Reads the newest call only. With no call at all it gives an empty string, so compare it with
    // a password that is not empty.
    std::string SentPassword() const {
        auto calls = server->CallsOf("IssueMigrationPass");
        return calls.empty() ? "" : calls.back().Data().At("Password").AsString();
    }
};

TEST_F(IssueCode, ThePasswordIsCheckedTrimmedAndSentAsTyped) {
    PlayerInSettings();
    struct Case {
        std::string password;
        bool issued;
    };
    // The length counts after trimming and must be 6 to 20. "  abcde  " is nine characters as
    // typed but five trimmed, so it is refused; " abc123 " trims to six and passes; 20 passes and
    // 21 does not.
    const Case cases[] = {
        {"  abcde  ", false}, {"abcde", false},
        {"", false},          {std::string(21, 'x'), false},
        {" abc123 ", true},   {std::string(20, 'y'), true},
        {"abcdef", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.password + "]");
        // The server's list grows over the whole loop, so a refused case is proved by an unchanged
        // count, not by an empty list.
        const std::size_t before = server->CallsOf("IssueMigrationPass").size();
        Issue(c.password);
        if (!c.issued) {
            auto refused = Answer(kOk);
            EXPECT_EQ(refused.first, Tarvik::Validation::Common::kPasswordErrorTitle);
            // The pop closed at once: the dialog stood over the menu.
            ASSERT_TRUE(client->RunUntil([this] { return client->CurrentScreen() == "Other"; },
                                         kPatientFrames));
            EXPECT_EQ(server->CallsOf("IssueMigrationPass").size(), before);
            continue;
        }
        auto* shown = CodePop();
        ASSERT_NE(shown, nullptr);
        // Trimming serves the length check alone: " abc123 " must arrive, and be shown, with both
        // of its spaces.
        EXPECT_EQ(SentPassword(), c.password);
        EXPECT_EQ(shown->migrationPasswordText->GetText(), c.password);
        EXPECT_EQ(client->SubLevelCount(), 2);  // the password pop stays beneath
        // Closing goes straight back to the menu.
        TapIn("OtherMigration02Pop", "closeButton");
        ASSERT_TRUE(client->RunUntil(
            [this] { return client->CurrentScreen() == "Other" && client->SubLevelCount() == 0; },
            kPatientFrames));
    }
}

TEST_F(IssueCode, TheCodePopShowsOnlyTheLatestCodeAndThePasswordNeverReachesAFileOrTheLog) {
    PlayerInSettings();
    // Both codes are kept past the loop, because the checks after it need the replaced code as
    // well as the current one.
    std::string codes[2];
    const std::string passwords[2] = {"first-secret-1", "second-secret-2"};
    for (int i = 0; i < 2; ++i) {
        Issue(passwords[i]);
        auto* shown = CodePop();
        ASSERT_NE(shown, nullptr);
        // Read again in each round, since the second issue puts a new code in the server's world.
        auto issued = server->World().At("migration").AsDict();
        codes[i] = issued->At("migrateCode").AsString();
        EXPECT_EQ(shown->migrationCodeText->GetText(), codes[i]);
        // As the server sent it, written yyyy/MM/dd HH:mm:ss.
        EXPECT_EQ(shown->expireDateText->GetText(), issued->At("expireDate").AsString());
        // Still one row after the second round: a new code replaces the stored one instead of
        // being added beside it.
        EXPECT_EQ(Tarvik::UserMigrateRepository::Count(), 1);
        TapIn("OtherMigration02Pop", "closeButton");
        ASSERT_TRUE(
            client->RunUntil([this] { return client->SubLevelCount() == 0; }, kPatientFrames));
    }
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_EQ(Tarvik::UserMigrateRepository::FirstOrNull()->MigrateCode(), codes[1]);
    // Lets the client run on a little before its files are read from disk.
    client->StepFrames(30);
    // The code and expiry are kept; the passwords are not, nor are they logged or recorded.
    const std::string table = TableFileText<Tarvik::UserMigrateRepository>();
    // Finding the current code also shows that the table's text was really read; on an empty text
    // the searches below would pass without proving anything.
    EXPECT_NE(table.find(codes[1]), std::string::npos);
    EXPECT_EQ(table.find(codes[0]), std::string::npos);
    const std::string record = TableFileText<Tarvik::LocalLastApiRepository>();
    for (const std::string& password : passwords) {
        EXPECT_EQ(table.find(password), std::string::npos) << password;
        EXPECT_EQ(record.find(password), std::string::npos) << password;
        EXPECT_FALSE(AnySavedFileHolds(password)) << password;
        EXPECT_FALSE(logLines.Contains(password)) << password;
    }
    auto last = Tarvik::LocalLastApiRepository::GetLastApi();
    // No record at all is fine, and so is a record of another call. The null test must come first,
    // as the right side reads through the pointer.
    EXPECT_TRUE(!last || last->Api() != "IssueMigrationPass");
}

TEST_F(IssueCode, ARefusedIssueKeepsThePasswordPopAndShowsNoCode) {
    PlayerInSettings();
    // Set before the press so that it meets this request. "abcdef" has six characters and passes
    // the client's own check, so the refusal comes from the server.
    server->InjectFault("IssueMigrationPass", {Kind::ResultCode, 3});
    Issue("abcdef");
    Answer(kOk);
    EXPECT_NE(Ready<OtherMigrationPop01Presenter>("OtherMigration01Pop"), nullptr);
    // One level is the password pop alone; a successful issue would have made it two.
    EXPECT_EQ(client->SubLevelCount(), 1);
    EXPECT_EQ(Tarvik::UserMigrateRepository::Count(), 0);
}

}  // namespace
}  // namespace transfer_test
