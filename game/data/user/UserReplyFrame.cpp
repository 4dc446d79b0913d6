#include "game/data/user/UserReplyFrame.h"

#include <atomic>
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
    std::vector<std::unique_ptr<StagedReplyTable>> staged;
    std::vector<const ReplyTable*> tables;
    auto stage = [&](const std::string& key, const ReplyTable* table, const engine::JsonList* rows,
                     const engine::JsonList* removals, const char* where) {
        try {
            staged.push_back(table->Stage(rows, removals));
            tables.push_back(table);
        } catch (const std::exception& e) {
            throw ReplyRejectedError(std::string("the reply ") + where + " \"" + key + "\" " +
                                     e.what());
        }
    };
    for (auto& [key, table] : keyedTables) stage(key, table, ListUnder(dict, key), nullptr, "key");
    for (auto& [key, table] : deletionTables) {
        static const engine::JsonList kNoIds;
        auto* ids = ListUnder(deleted, key);
        stage(key, table, nullptr, ids ? ids : &kNoIds, "removal list");
    }

    // Commit in order (rows, then removals), then snapshot each table once.
    std::vector<std::function<void()>> jobs;
    std::vector<std::string> names;
    for (auto& table : staged) table->Commit();
    for (std::size_t i = 0; i < staged.size(); ++i) {
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j) seen = seen || tables[j] == tables[i];
        if (seen) continue;
        jobs.push_back(staged[i]->Snapshot());
        names.push_back(staged[i]->TableName());
    }

    auto writes = Writes();
    auto queue = engine::rx::MainThreadQueue::Current();
    auto state = std::make_shared<ApplyState>();
    state->count = static_cast<int>(jobs.size());
    state->remaining = state->count;
    writes->pending += state->count;
    auto observable = state->done->AsObservable();
    if (jobs.empty()) {
        queue->Post([state, writes] { Finish(state, writes); });
        return observable;
    }
    auto& pool = writes->pool ? *writes->pool : engine::rx::WorkerPool::Shared();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        pool.Post([job = std::move(jobs[i]), name = names[i], state, writes, queue] {
            try {
                job();
            } catch (const std::exception& e) {
                engine::Log::Error("UserReplyFrame: the file of " + name +
                                   " could not be written: " + e.what());
                std::lock_guard lock(state->mutex);
                state->failedTables.push_back(name);
            }
            if (--state->remaining == 0) queue->Post([state, writes] { Finish(state, writes); });
        });
    }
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
