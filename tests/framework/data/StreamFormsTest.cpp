/*
 * Runs the stream forms of the table calls on the shared worker pool. Such a call returns a stream
 * whose work starts on Subscribe, and what is observed on the main thread arrives when the runtime
 * steps. The tests therefore wait for the pool first and step the runtime second.
 */
#include "engine/rx/Rx.h"
#include "tests/framework/data/TestTables.h"

namespace data_test {
namespace {

using engine::rx::Observable;
using engine::rx::Unit;
using engine::rx::WorkerPool;

class StreamForms : public DataTest {};

TEST_F(StreamForms, SeveralTablesUpdateAndSaveOnWorkersAndJoin) {
    std::vector<Observable<Unit>> jobs;
    jobs.push_back(
        UserItemRepository::UpdateByIdAndSaveAsync(List(R"([{"id":1,"quantity":5},{"id":2}])")));
    jobs.push_back(LocalUserRepository::SaveAsync(true));
    int joined = 0;
    engine::rx::WhenAll(jobs).ObserveOnMainThread().Subscribe([&] { ++joined; });
    WorkerPool::Shared().WaitIdle();
    runtime.Step();
    // Two jobs must give one joined signal, not one for each.
    ASSERT_EQ(joined, 1);
    EXPECT_EQ(UserItemRepository::Count(), 2);

    UserItemRepository::DeleteAll();
    UserItemRepository::LoadSync(true);
    EXPECT_EQ(UserItemRepository::FindById(1)->Quantity(), 5);

    int done = 0;
    UserItemRepository::DeleteAllByIdAndSaveAsync(List("[1]")).ObserveOnMainThread().Subscribe([&] {
        ++done;
    });
    WorkerPool::Shared().WaitIdle();
    runtime.Step();
    EXPECT_EQ(done, 1);
    // The file now holds only row 2, as row 1 was deleted and the table saved, so the load ends
    // with one row.
    UserItemRepository::DeleteAll();
    UserItemRepository::LoadAsync(true).Subscribe();
    WorkerPool::Shared().WaitIdle();
    EXPECT_EQ(UserItemRepository::Count(), 0);  // the rows change on the main thread
    runtime.Step();
    EXPECT_EQ(UserItemRepository::Count(), 1);
    UserItemRepository::DeleteAllAsync().Subscribe();
    WorkerPool::Shared().WaitIdle();
    // No step is needed here, unlike for the load: the rows are already gone once the pool is
    // idle.
    EXPECT_EQ(UserItemRepository::Count(), 0);
}

TEST_F(StreamForms, NothingRunsUntilSubscribedAndErrorsEndTheStream) {
    auto stream =
        UserItemRepository::UpdateByIdAndSaveAsync(List(R"([{"id":1},{"id":2,"level":"high"}])"));
    WorkerPool::Shared().WaitIdle();
    EXPECT_EQ(UserItemRepository::Count(), 0);

    // The first row is valid and the second has a level that is no number. Unlike the synchronous
    // list update, which keeps the rows before a bad one, this form applies none of them and
    // writes no file.
    std::string error;
    stream.ObserveOnMainThread().Subscribe(
        [](Unit) {}, [&](std::exception_ptr e) { error = engine::Log::Describe(e); });
    WorkerPool::Shared().WaitIdle();
    runtime.Step();
    EXPECT_NE(error.find("\"level\""), std::string::npos) << error;
    EXPECT_EQ(UserItemRepository::Count(), 0);  // checked whole first: nothing changed
    EXPECT_FALSE(Vornex::ExIO::ExsistFile(Vornex::ExIO::PathCombine(
        Vornex::SaveLocationConstants::UserData(), UserItemRepository::FileBaseName() + ".bytes")));
}

}  // namespace
}  // namespace data_test
