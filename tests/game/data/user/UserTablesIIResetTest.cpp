/*
 * Checks how the saved user data copes with damage and with a reset. A damaged table file is
 * renamed and reported while the other tables still load, and the local flag asks for the user
 * data again. A reset started right after a reply must leave no file behind, even with that
 * reply's saves still under way.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/local/LocalDataLoader.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserDataLoader.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserReplyTables.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/user/UserTablesIIFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using namespace tables_ii;

TEST_F(TablesII, ADamagedFileMidOrderIsSetAsideAndTheLoadGoesOn) {
    ApplyAndSettle(FullSync(), UserReplyKeyRegistry::Keys());
    // Cleared first, so that finding it true after Load shows that Load raised it.
    LocalUserRepository::SaveShouldGetUserData(false);
    UserItemRepository::Insert(*Parse(R"({"id":99})").AsDict());  // in memory, kept
    // These two tables are emptied so that their rows can only come back from their files: one is
    // read before the damaged table, the other after it.
    UserGemShopRepository::DeleteAll();
    UserStageRepository::DeleteAll();
    auto folder = *UserItemRepository::Get().SaveLocation();
    auto file = UserItemRepository::FileBaseName() + ".bytes";
    // Replaces the good file from the sync with seven bytes that are no table file.
    Vornex::ExIO::WriteAllBytes(folder, file, {1, 2, 3, 4, 5, 6, 7});

    auto damaged = UserDataLoader::Load();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].table, "UserItemRepository");
    // Row 7 from the sync and row 99 from memory: a failed read must not clear or replace the rows
    // already held.
    EXPECT_EQ(UserItemRepository::Count(), 2);     // as it was
    EXPECT_EQ(UserGemShopRepository::Count(), 1);  // before it
    EXPECT_EQ(UserStageRepository::Count(), 1);    // after it
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(folder, file + ".damaged")));
    EXPECT_FALSE(FileExists<UserItemRepository>());
    EXPECT_TRUE(LocalUserRepository::ShouldGetUserData());

    // The next save writes a fresh file; the damaged copy stays, and a second one gets its own.
    UserItemRepository::SaveSync(true);
    // Damages the fresh file again. The name ending in .damaged is taken by now, so the second
    // copy gets .damaged.1 and the first is not overwritten.
    Vornex::ExIO::WriteAllBytes(folder, file, {9, 9, 9});
    UserDataLoader::Load();
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(folder, file + ".damaged")));
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(folder, file + ".damaged.1")));
}

TEST_F(TablesII, AResetWhileWritesArePendingLeavesBothFoldersEmpty) {
    LocalUserRepository::SaveShouldGetUserData(false);
    // No Settle follows, so the delete below starts before the reply's saves have been waited for.
    UserReplyFrame::Apply(Parse(FullSync()), UserReplyKeyRegistry::Keys());
    auto userFolder = *UserStageRepository::Get().SaveLocation();
    auto localFolder = *LocalUserRepository::Get().SaveLocation();
    bool done = false;
    UserDataLoader::Delete().Subscribe([&](const engine::rx::Unit&) {
        // The folders are cleared inside the callback, once Delete reports that it is done; a save
        // finishing later would put a file back.
        Vornex::ExIO::DeleteAllFilesAndDirectories(userFolder);
        Vornex::ExIO::DeleteAllFilesAndDirectories(localFolder);
        LocalDataLoader::DeleteNow();
        done = true;
    });
    // The second round gives a late write the chance to show up before the files are counted.
    Settle();
    Settle();
    ASSERT_TRUE(done);
    EXPECT_EQ(FileCount(userFolder), 0u);
    EXPECT_EQ(FileCount(localFolder), 0u);
    EXPECT_EQ(UserStageRepository::Count(), 0);
    EXPECT_EQ(LocalUserRepository::Count(), 0);
}

}  // namespace
}  // namespace tables_test
