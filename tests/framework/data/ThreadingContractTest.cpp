/*
 * Exercises the threading rules of the data layer: rows change on the main thread, while writing a
 * save may happen on a worker. A save first takes a snapshot, and the snapshot's write can run
 * later, so the tests force writes into an awkward order or let many overlap. To see what was
 * really stored, they empty the table and load it again before checking values. Work on the pool
 * must be waited for, and the runtime stepped, before results observed on the main thread can be
 * checked.
 */
#include <atomic>
#include <thread>

#include "engine/rx/Rx.h"
#include "framework/crypto/Aes.h"
#include "tests/framework/data/TestTables.h"

namespace data_test {
namespace {

using engine::rx::WorkerPool;

class ThreadingContract : public DataTest {};

#ifndef NDEBUG
// Built only when NDEBUG is not defined, as the refusal is expected from debug builds alone.
TEST_F(ThreadingContract, RowMutatorsRefuseOtherThreadsInDebugBuilds) {
    std::vector<std::string> refused;
    std::thread worker([&] {
        // Records the name only when the change throws std::logic_error, so a call that is let
        // through shows up as a gap in the list. Another exception type would leave the thread
        // function and end the process.
        auto attempt = [&](const char* name, const std::function<void()>& change) {
            try {
                change();
            } catch (const std::logic_error&) {
                refused.emplace_back(name);
            }
        };
        attempt("UpdateById", [] { UserItemRepository::UpdateById(Dict(R"({"id":1})")); });
        attempt("Insert", [] { UserItemRepository::Insert(Dict(R"({"id":2})")); });
        attempt("DeleteById", [] { UserItemRepository::DeleteById(1); });
        attempt("DeleteAll", [] { UserItemRepository::DeleteAll(); });
        attempt("FirstOrAdd", [] { UserItemRepository::FirstOrAdd(); });
        attempt("LoadSync", [] { UserItemRepository::LoadSync(true); });
    });
    // The vector has no lock, so it may be read here only after the worker has finished.
    worker.join();
    EXPECT_EQ(refused, (std::vector<std::string>{"UpdateById", "Insert", "DeleteById", "DeleteAll",
                                                 "FirstOrAdd", "LoadSync"}));
    // A refused call must also leave the table untouched, so the throw has to come before any row
    // is added.
    EXPECT_EQ(UserItemRepository::Count(), 0);
}
#endif

TEST_F(ThreadingContract, AnOlderSnapshotNeverReplacesALaterOne) {
    UserItemRepository::UpdateById(Dict(R"({"id":1,"quantity":1})"));
    // The snapshot holds quantity 1 from this moment. The update on the next line must not reach
    // it, and nothing is written until the returned function is called.
    auto older = UserItemRepository::SnapshotSave(true);
    UserItemRepository::UpdateById(Dict(R"({"id":1,"quantity":2})"));
    auto later = UserItemRepository::SnapshotSave(true);
    later();
    older();  // lands after the later one: skipped
    // Emptying the table first makes the check read the stored value 2, not the row still in
    // memory.
    UserItemRepository::DeleteAll();
    UserItemRepository::LoadSync(true);
    EXPECT_EQ(UserItemRepository::FindById(1)->Quantity(), 2);

    // A main-thread save after a queued older write: the older one never lands over it.
    UserItemRepository::UpdateById(Dict(R"({"id":1,"quantity":3})"));
    auto queued = UserItemRepository::SnapshotSave(true);
    UserItemRepository::UpdateById(Dict(R"({"id":1,"quantity":4})"));
    UserItemRepository::SaveSync(true);
    queued();
    UserItemRepository::DeleteAll();
    UserItemRepository::LoadSync(true);
    EXPECT_EQ(UserItemRepository::FindById(1)->Quantity(), 4);
}

TEST_F(ThreadingContract, SaveStreamsChangeRowsAtSubscriptionOnTheMainThread) {
    auto stream = UserItemRepository::UpdateByIdAndSaveAsync(List(R"([{"id":7,"quantity":9}])"));
    // Building the stream changes nothing yet; the row appears when Subscribe is called.
    EXPECT_EQ(UserItemRepository::Count(), 0);
    bool done = false;
    stream.ObserveOnMainThread().Subscribe([&](engine::rx::Unit) { done = true; });
    EXPECT_EQ(UserItemRepository::Count(), 1);  // before any worker ran
    // Both steps are needed: WaitIdle lets the worker finish the write, then Step runs the
    // callback that was handed to the main thread.
    WorkerPool::Shared().WaitIdle();
    runtime.Step();
    EXPECT_TRUE(done);
}

// Run under ThreadSanitizer: the main thread reads and changes the table every frame while
// its saves serialize and write on the workers.
TEST_F(ThreadingContract, ReadsEveryFrameWhileSavesRun) {
    for (int i = 0; i < 200; ++i)
        UserItemRepository::UpdateById(engine::JsonDict{{"id", i}, {"quantity", i}});
    // Atomic because these subscriptions do not ask for the main thread, so the callback may run
    // on a worker.
    std::atomic<int> written = 0;
    std::int64_t seen = 0;
    for (int frame = 0; frame < 40; ++frame) {
        UserItemRepository::UpdateByIdAndSaveAsync(
            List(("[{\"id\":" + std::to_string(frame % 200) +
                  ",\"quantity\":" + std::to_string(1000 + frame) + "}]")
                     .c_str()))
            .Subscribe([&](engine::rx::Unit) { ++written; });
        for (auto& row : UserItemRepository::FindAll()) seen += row->Quantity();
        runtime.Step();
    }
    WorkerPool::Shared().WaitIdle();
    EXPECT_EQ(written.load(), 40);
    // Holds from the first frame on: rows 0 to 199 sum to 19900, and row 0 has gone from 0 to
    // 1000, giving 20900.
    EXPECT_GT(seen, 0);
    UserItemRepository::DeleteAll();
    UserItemRepository::LoadSync(true);
    // The last frame, 39, set row 39 to 1000 + 39. Finding that in storage shows that no earlier
    // save overwrote the final one.
    EXPECT_EQ(UserItemRepository::FindById(39)->Quantity(), 1039);
}

}  // namespace
}  // namespace data_test
