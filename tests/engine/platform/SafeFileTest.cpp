/*
 * Checks that replacing a file either takes full effect or leaves the old content, under injected
 * errors, dropped handles and killed processes. The fixture gives each test its own runtime and a
 * folder below its data path; fault hooks are installed for one block at a time, so the checks
 * after the block run on real I/O. The tests at the end need no such folder: they check which
 * names and paths are accepted before anything is written.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/SafeFile.h"
#include "tests/support/FaultInjection.h"
#include "tests/support/TestRuntime.h"

using engine::SafeFile;
using tarvik_test::FolderListing;
using tarvik_test::ReadWhole;
namespace fs = std::filesystem;

namespace {

class SafeFileTest : public ::testing::Test {
protected:
    // Must stay declared before folder, whose initializer calls rt.DataPath(); members are
    // initialized in declaration order.
    tarvik_test::TestRuntime rt;
    fs::path folder = rt.DataPath() / "safe";
};

TEST_F(SafeFileTest, EveryFailingCallIsReportedAndLeavesNoTemporary) {
    auto target = folder / "data.bin";
    SafeFile::WriteAtomic(target.string(), "first");
    tarvik_test::FailEachIoCall(
        target, [&] { SafeFile::WriteAtomic(target.string(), "second"); },
        tarvik_test::ExpectThrows, "first", "second");
    // A write cut before its rename keeps the old content.
    SafeFile::WriteAtomic(target.string(), "first");
    {
        // The hook sees each call before its result is known: a nonzero return is the errno that
        // call fails with, and 0 lets it go ahead. Here the temporary is fully written and only
        // the rename fails.
        tarvik_test::FaultHookScope scope(
            [](SafeFile::Call c) { return c == SafeFile::Call::Rename ? ENOSPC : 0; });
        EXPECT_THROW(SafeFile::WriteAtomic(target.string(), "third"), fs::filesystem_error);
    }
    EXPECT_EQ(ReadWhole(target), "first");
    // An exact listing, so a temporary left behind by the failed rename would show up as a second
    // name.
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"data.bin"});
}

// A staged move leaves the folder's flush to its caller: every other call can fail, and each
// failure keeps the old content and removes the staged file.
TEST_F(SafeFileTest, AStagedMoveFailsCleanlyAndLeavesTheFolderFlushToTheCaller) {
    auto target = folder / "asset.bin";
    auto staged = folder / "staging" / "asset.bin";
    std::vector<SafeFile::Call> calls;
    {
        // This hook fails nothing. It records the sequence of calls, which sets both the range
        // check and the number of rounds below.
        tarvik_test::FaultHookScope scope([&](SafeFile::Call c) {
            calls.push_back(c);
            return 0;
        });
        SafeFile::WriteAndMove(staged.string(), "first", target.string());
    }
    EXPECT_EQ(ReadWhole(target), "first");
    EXPECT_FALSE(fs::exists(staged));
    // Relies on the declaration order of SafeFile::Call: the folder calls start at OpenFolder, so
    // a staged move may only make calls that come before it.
    for (auto c : calls) EXPECT_LT(c, SafeFile::Call::OpenFolder) << static_cast<int>(c);
    for (std::size_t n = 0; n < calls.size(); ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n));
        std::size_t seen = 0;
        {
            // Fails exactly one call per round. With n = 2, calls 0 and 1 return 0, call 2 returns
            // EIO, and any cleanup calls after it succeed. seen starts again at 0 each round
            // because it is declared inside the loop.
            tarvik_test::FaultHookScope scope(
                [&](SafeFile::Call) { return seen++ == n ? EIO : 0; });
            EXPECT_THROW(SafeFile::WriteAndMove(staged.string(), "second", target.string()),
                         fs::filesystem_error);
        }
        EXPECT_EQ(ReadWhole(target), "first");
        EXPECT_FALSE(fs::exists(staged));
    }
    SafeFile::WriteAndMove(staged.string(), "third", target.string());
    // The flush that WriteAndMove left out, made here by the caller once the move is done.
    SafeFile::FlushFolder(folder.string(), target.string());
    EXPECT_EQ(ReadWhole(target), "third");
}

// Staged and moved later (WriteAndMove's two halves, whose failures the test above covers): until
// its move the target keeps its old content, and a staged file dropped unmoved leaves nothing.
TEST_F(SafeFileTest, AStagedFileTouchesItsTargetOnlyWhenMovedAndLeavesNothingWhenDropped) {
    auto target = folder / "asset.bin";
    auto staged = folder / "staging" / "asset.bin";
    SafeFile::WriteAtomic(target.string(), "old");
    {
        // Never moved, so the destructor at the end of this block has to remove the staged file.
        SafeFile::StagedFile dropped = SafeFile::Stage(staged.string(), "dropped", target.string());
        EXPECT_TRUE(fs::exists(staged));
        EXPECT_EQ(ReadWhole(target), "old");
    }
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_EQ(ReadWhole(target), "old");

    SafeFile::StagedFile kept = SafeFile::Stage(staged.string(), "new", target.string());
    SafeFile::StagedFile moved = std::move(kept);
    // Ownership passes with the move: the source is no longer open, so only one of the two handles
    // can move or remove the staged file.
    EXPECT_FALSE(kept.IsOpen());
    moved.MoveOver();
    EXPECT_EQ(ReadWhole(target), "new");
    EXPECT_FALSE(fs::exists(staged));
    // A handle is spent after one MoveOver; a second call is a programming error, reported as
    // logic_error and not as a file error.
    EXPECT_THROW(moved.MoveOver(), std::logic_error);
}

TEST_F(SafeFileTest, WritesKilledBeforeTheirRenameLeaveOneTemporaryTheNextWriteReuses) {
    auto target = folder / "table.bytes";
    SafeFile::WriteAtomic(target.string(), "old");
    // The second round starts with the first round's temporary already on disk, which shows that
    // the leftover neither blocks a write nor piles up beside a new one.
    for (int round = 0; round < 2; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The callback runs before the rename, and _exit ends the child without running
        // destructors, so nothing cleans up the temporary, as in a real kill.
        if (child == 0)
            SafeFile::WriteAtomic(target.string(), "torn", [](const std::string&) { ::_exit(9); });
        int status = 0;
        ::waitpid(child, &status, 0);
        // Exit code 9 proves that the child got as far as the callback; a crash or an earlier
        // failure would not give it.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    }
    EXPECT_EQ(ReadWhole(target), "old");
    EXPECT_EQ(FolderListing(folder), (std::vector<std::string>{"table.bytes", "table.bytes.tmp"}));
    SafeFile::WriteAtomic(target.string(), "new");
    EXPECT_EQ(ReadWhole(target), "new");
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"table.bytes"});
}

TEST(SafeFileNames, PlainNamesOnly) {
    struct Case {
        std::string_view name;
        bool plain;
    };
    // Only the exact names "." and ".." are refused, not names that merely contain dots. The last
    // entry passes its length, 3, because a plain literal would stop at the null byte and read as
    // "a".
    const Case cases[] = {
        {"a.bytes", true},
        {"..a", true},
        {"a..", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x.bytes", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {std::string_view("a\0b", 3), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(SafeFile::IsPlainFileName(c.name), c.plain);
    }
}

TEST(SafeFileNames, PathsUnderARoot) {
    tarvik_test::TestRuntime rt;
    auto root = (rt.DataPath() / "root").string();
    fs::create_directories(root + "/sub");
    EXPECT_TRUE(SafeFile::IsUnderRoot(root, root + "/a"));
    EXPECT_TRUE(SafeFile::IsUnderRoot(root + "/", root + "/sub/./b"));
    EXPECT_FALSE(SafeFile::IsUnderRoot(root, root));
    // Climbs out by two steps: root/sub/../../x resolves to x beside the root, although the text
    // begins with the root's path.
    EXPECT_FALSE(SafeFile::IsUnderRoot(root, root + "/sub/../../x"));
    // Shares the root's characters but names a sibling folder, so a bare prefix comparison would
    // wrongly accept it.
    EXPECT_FALSE(SafeFile::IsUnderRoot(root, root + "x/a"));
    EXPECT_FALSE(SafeFile::IsUnderRoot(root, "/etc/passwd"));
    // The length of 4 keeps the null byte in the string; C file calls would cut such a path short
    // at "/a".
    EXPECT_FALSE(SafeFile::IsUnderRoot(root, root + std::string("/a\0b", 4)));
    // A link inside the root that points outside it leads outside.
    fs::create_directory_symlink(fs::temp_directory_path(), root + "/out");
    EXPECT_FALSE(SafeFile::IsUnderRoot(root, root + "/out/x"));
    EXPECT_THROW(SafeFile::PathUnder(root, "..", "name"), std::invalid_argument);
    EXPECT_EQ(SafeFile::PathUnder(root, "x", "name"), root + "/x");
}

}  // namespace
