/*
 * Checks the transfer code table: the password is held in memory but kept out of the saved file,
 * and the code's expiry is judged against the server time. The first test goes from reply to file
 * and then from a handwritten file back to memory. The second tries dates around a fixed clock.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/local/LocalDataLoader.h"
#include "game/data/user/UserDataLoader.h"
#include "game/data/user/UserDeviceRepository.h"
#include "tests/game/data/user/UserTablesIIFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using namespace tables_ii;

TEST_F(TablesII, TheTransferPasswordNeverReachesTheFile) {
    ApplyAndSettle(
        R"({"userMigrate":[{"id":1,"migrateCode":"ABC","password":"secret-pw",
                             "expireDate":"2030-01-01 00:00:00"}]})",
        {"userMigrate"});
    auto row = UserMigrateRepository::FindById(1);
    EXPECT_EQ(row->Password().text, "secret-pw");
    EXPECT_TRUE(row->HasMigrationData());
    auto file = FileJson<UserMigrateRepository>();
    // Finding the code proves that the file was written and could be read back; without this, the
    // two missing-password checks could pass on an empty text.
    EXPECT_NE(file.find("ABC"), std::string::npos);
    EXPECT_EQ(file.find("secret-pw"), std::string::npos);
    EXPECT_EQ(file.find("password"), std::string::npos);

    // A file from an older build that still holds the password: dropped on load.
    UserMigrateRepository::DeleteAll();
    // Written through TableFile because the repository's own save leaves the password out. The key
    // comes from the repository's password and salt, so that Load can open the file.
    Vornex::TableFile::Write(true, UserMigrateRepository::FileBaseName(),
                             UserMigrateRepository::Get().SaveLocation(),
                             Vornex::Aes::DeriveKey(UserMigrateRepository::EncryptPassword(),
                                                    UserMigrateRepository::EncryptSalt()),
                             R"({"data":[{"id":1,"migrateCode":"ABC","password":"old-pw"}]})",
                             UserMigrateRepository::TableName());
    UserDataLoader::Load();
    ASSERT_TRUE(UserMigrateRepository::FindById(1));
    // The password must be unset, not just an empty string.
    EXPECT_FALSE(UserMigrateRepository::FindById(1)->Password().text);
    EXPECT_FALSE(UserMigrateRepository::FindById(1)->HasMigrationData());
}

TEST_F(TablesII, TransferCodeValidity) {
    // The clock is fixed so that the cases hold on any day. The expiry second itself still counts
    // as valid, one second earlier does not, and a text that is no date is invalid.
    Vornex::ServerTime::Initialize(Vornex::DateTime::Parse("2026-05-01 12:00:00"));
    struct Case {
        const char* expire;
        bool valid;
    } cases[] = {{"2026-05-01 12:00:00", true},
                 {"2026-05-01 11:59:59", false},
                 {"2027-01-01 00:00:00", true},
                 {"no date", false}};
    for (auto& c : cases) {
        UserMigrateRepository::DeleteAll();
        auto row = UserMigrateRepository::Insert(
            *Parse(std::string(R"({"id":1,"expireDate":")") + c.expire + "\"}").AsDict());
        EXPECT_EQ(row->ValidExpireData(), c.valid) << c.expire;
    }
}

}  // namespace
}  // namespace tables_test
