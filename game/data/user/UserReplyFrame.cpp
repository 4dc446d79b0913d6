#include "game/data/user/UserReplyFrame.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/rx/Subject.h"
#include "engine/rx/WorkerPool.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserReplyTables.h"

namespace Tarvik {

namespace {

using engine::rx::AsyncSubject;
using engine::rx::Unit;

// The frame's writes of one runtime: how many are pending and who waits for none.
struct FrameWrites {
    int pending = 0;  // main thread only
    std::vector<std::shared_ptr<AsyncSubject<Unit>>> idleWaiters;
    engine::rx::WorkerPool* pool = nullptr;

    void Settle(int count) {
        pending -= count;
        if (pending > 0) return;
        auto waiters = std::move(idleWaiters);
        idleWaiters.clear();
        for (auto& waiter : waiters) {
            waiter->OnNext(Unit{});
            waiter->OnCompleted();
        }
    }
};

// Lives as long as the runtime; the posted work holds the writes, never this object.
class FrameService {
public:
    explicit FrameService(engine::Runtime&) {}
    std::shared_ptr<FrameWrites> writes = std::make_shared<FrameWrites>();
};

std::shared_ptr<FrameWrites> Writes() {
    return engine::Runtime::Get().Service<FrameService>().writes;
}

// One reply's writes in flight.
struct ApplyState {
    std::mutex mutex;
    std::vector<std::string> failedTables;
    std::atomic<int> remaining{0};
    int count = 0;
    std::shared_ptr<AsyncSubject<ReplyApplyOutcome>> done =
        std::make_shared<AsyncSubject<ReplyApplyOutcome>>();
};

void Finish(const std::shared_ptr<ApplyState>& state, const std::shared_ptr<FrameWrites>& writes) {
    ReplyApplyOutcome outcome;
    {
        std::lock_guard lock(state->mutex);
        outcome.failedTables = state->failedTables;
    }
    if (!outcome.failedTables.empty()) {
        // The rows stay as the server sent them; the next login fetches everything again.
        try {
            LocalUserRepository::SaveShouldGetUserData(true);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UserReplyFrame: could not flag the full sync: ") +
                               e.what());
        }
    }
    writes->Settle(state->count);
    state->done->OnNext(outcome);
    state->done->OnCompleted();
}

// Runs run(0) .. run(count - 1) on the calling thread, helped by idle threads of the pool, and
// returns once every one has run. The caller never waits for a helper to start: a busy pool
// leaves all the work to the caller, and a helper that starts late finds none left.
template <class Run>
void RunSpread(engine::rx::WorkerPool& pool, std::size_t count, Run& run) {
    struct Shared {
        std::atomic<std::size_t> next{0};
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t done = 0;
        std::size_t count = 0;
        Run* run = nullptr;
    };
    auto shared = std::make_shared<Shared>();
    shared->count = count;
    shared->run = &run;
    // Takes items until none is left; `run` is touched only for an item taken, and the caller
    // returns only once every taken item is done, so it is still alive then.
    auto work = [](Shared& s) {
        for (std::size_t i; (i = s.next.fetch_add(1)) < s.count;) {
            (*s.run)(i);
            std::lock_guard lock(s.mutex);
            if (++s.done == s.count) s.finished.notify_all();
        }
    };
    const std::size_t helpers = std::min(count - 1, pool.ThreadCount());
    for (std::size_t h = 0; h < helpers; ++h) pool.Post([shared, work] { work(*shared); });
    work(*shared);
    std::unique_lock lock(shared->mutex);
    shared->finished.wait(lock, [&] { return shared->done == shared->count; });
}

const engine::JsonList* ListUnder(const engine::JsonDict* dict, const std::string& key) {
    if (!dict) return nullptr;
    auto* value = dict->Find(key);
    if (!value || !value->IsList()) return nullptr;  // absent, null or no list: no rows
    return value->AsList().get();
}

}  // namespace

engine::rx::Observable<ReplyApplyOutcome> UserReplyFrame::Apply(
    const engine::JsonValue& result, const std::vector<std::string>& keys,
    const std::vector<std::string>& deletionKeys) {
    auto resolve = [](const std::vector<std::string>& names) {
        std::vector<KeyedTable> out;
        for (auto& key : names) {
            auto* table = UserReplyKeyRegistry::Find(key);
            if (table)
                out.push_back({key, table});
            else
                engine::Log::Warning("UserReplyFrame: no table takes the reply key \"" + key +
                                     "\"");
        }
        return out;
    };
    return ApplyTables(result, resolve(keys), resolve(deletionKeys));
}

engine::rx::Observable<ReplyApplyOutcome> UserReplyFrame::ApplyTables(
    const engine::JsonValue& result, const std::vector<KeyedTable>& keyedTables,
    const std::vector<KeyedTable>& deletionTables) {
    engine::AssertMainThread("UserReplyFrame::Apply");
    const engine::JsonDict* dict = result.IsDict() ? result.AsDict().get() : nullptr;
    const engine::JsonDict* deleted = nullptr;
    if (dict) {
        auto* value = dict->Find("deleted");
        if (value && value->IsDict()) deleted = value->AsDict().get();
    }

    // Check and bind everything before any row changes.
    // A table named twice (rows and removals of one table) is staged twice and committed in
    // that order; its file is written once, after both.
    struct Part {
        const std::string* key;
        const ReplyTable* table;
        const engine::JsonList* rows;
        const engine::JsonList* removals;
        const char* where;
    };
    std::vector<Part> parts;
    for (auto& [key, table] : keyedTables)
        parts.push_back({&key, table, ListUnder(dict, key), nullptr, "key"});
    for (auto& [key, table] : deletionTables) {
        static const engine::JsonList kNoIds;
        auto* ids = ListUnder(deleted, key);
        parts.push_back({&key, table, nullptr, ids ? ids : &kNoIds, "removal list"});
    }
    auto writes = Writes();
    auto& pool = writes->pool ? *writes->pool : engine::rx::WorkerPool::Shared();
    // Staging only reads the live rows and the reply, so the tables are bound side by side
    // while this thread waits; the first rejection in the reply's order is the one reported.
    std::vector<std::unique_ptr<StagedReplyTable>> staged(parts.size());
    std::vector<std::exception_ptr> errors(parts.size());
    auto stageOne = [&](std::size_t i) {
        try {
            staged[i] = parts[i].table->Stage(parts[i].rows, parts[i].removals);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    if (parts.size() > 1)
        RunSpread(pool, parts.size(), stageOne);
    else if (!parts.empty())
        stageOne(0);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!errors[i]) continue;
        try {
            std::rethrow_exception(errors[i]);
        } catch (const std::exception& e) {
            throw ReplyRejectedError(std::string("the reply ") + parts[i].where + " \"" +
                                     *parts[i].key + "\" " + e.what());
        }
    }

    // Commit in order (rows, then removals); each table is snapshotted once, after its last
    // commit, and its write starts at once, while the later tables are committed.
    auto queue = engine::rx::MainThreadQueue::Current();
    auto state = std::make_shared<ApplyState>();
    auto observable = state->done->AsObservable();
    std::vector<std::size_t> lastOf;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool later = false;
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            later = later || parts[j].table == parts[i].table;
        if (!later) lastOf.push_back(i);
    }
    state->count = static_cast<int>(lastOf.size());
    // Held until every write is posted, so the outcome waits for the last of them.
    state->remaining = state->count + 1;
    writes->pending += state->count;
    auto landed = [state, writes, queue] {
        if (--state->remaining == 0) queue->Post([state, writes] { Finish(state, writes); });
    };
    std::size_t nextLast = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        staged[i]->Commit();
        if (nextLast == lastOf.size() || lastOf[nextLast] != i) continue;
        ++nextLast;
        pool.Post([job = staged[i]->Snapshot(), name = staged[i]->TableName(), state, landed] {
            try {
                job();
            } catch (const std::exception& e) {
                engine::Log::Error("UserReplyFrame: the file of " + name +
                                   " could not be written: " + e.what());
                std::lock_guard lock(state->mutex);
                state->failedTables.push_back(name);
            }
            landed();
        });
    }
    landed();
    return observable;
}

engine::rx::Observable<Unit> UserReplyFrame::WhenIdle() {
    engine::AssertMainThread("UserReplyFrame::WhenIdle");
    auto writes = Writes();
    auto waiter = std::make_shared<AsyncSubject<Unit>>();
    if (writes->pending == 0) {
        auto queue = engine::rx::MainThreadQueue::Current();
        queue->Post([waiter] {
            waiter->OnNext(Unit{});
            waiter->OnCompleted();
        });
    } else {
        writes->idleWaiters.push_back(waiter);
    }
    return waiter->AsObservable();
}

void UserReplyFrame::SetWorkerPool(engine::rx::WorkerPool* pool) {
    Writes()->pool = pool;
}

}  // namespace Tarvik
