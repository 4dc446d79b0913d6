/*
 * Checks the operators that join several streams or share one among subscribers. Subjects are
 * pushed by hand, and the callbacks record values, errors and completions in local variables,
 * which are compared right after each push because delivery is synchronous. HasObservers and the
 * counters of CountingSource then show whether upstream subscriptions were opened once and
 * released in time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/Rx.h"

using namespace engine::rx;

namespace {

// A cold source that counts its subscriptions and whether they were disposed.
template <class T>
struct CountingSource {
    // The counters are shared so that observables returned by Of can update them while the test
    // reads them through this object.
    std::shared_ptr<int> subscribed = std::make_shared<int>(0);
    std::shared_ptr<int> disposed = std::make_shared<int>(0);
    Observable<T> Of(const Observable<T>& inner) const {
        // Local copies are captured instead of this, so the observable does not depend on the
        // CountingSource staying alive.
        auto s = subscribed;
        auto d = disposed;
        return Create<T>([s, d, inner](const ObserverPtr<T>& o) {
            // Counted for each subscriber, before the inner stream is joined, so a stream that
            // ends at once is counted too.
            ++*s;
            Disposable sub = inner.SubscribeRaw(o);
            // Disposal is counted and then passed on; without the inner Dispose the wrapped
            // subject would still report observers.
            return Disposable::Create([d, sub] {
                ++*d;
                sub.Dispose();
            });
        });
    }
};

TEST(RxWhenAll, OfNoneCompletesAtOnce) {
    int units = 0, completed = 0;
    // With nothing to wait for, the Unit form still gives one Unit before completing, and the
    // value form below gives one empty list.
    WhenAll(std::vector<Observable<Unit>>{})
        .Subscribe([&] { ++units; }, [](std::exception_ptr) {}, [&] { ++completed; });
    EXPECT_EQ(units, 1);
    EXPECT_EQ(completed, 1);

    std::vector<std::vector<int>> lists;
    WhenAll(std::vector<Observable<int>>{}).Subscribe([&](const std::vector<int>& v) {
        lists.push_back(v);
    });
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].empty());
}

TEST(RxWhenAll, WaitsForEverySourceAndKeepsListOrder) {
    Subject<int> a, b, c;
    std::vector<std::vector<int>> got;
    int completed = 0;
    WhenAll(std::vector<Observable<int>>{a, b, c})
        .Subscribe([&](const std::vector<int>& v) { got.push_back(v); }, [](std::exception_ptr) {},
                   [&] { ++completed; });
    c.OnNext(30);
    c.OnCompleted();
    a.OnNext(1);
    // Only the last value of a source counts, so 10 replaces 1.
    a.OnNext(10);
    a.OnCompleted();
    // Two of the three sources have ended, which is not enough for a result.
    EXPECT_TRUE(got.empty());
    b.OnNext(20);
    b.OnCompleted();
    ASSERT_EQ(got.size(), 1u);
    // The values stand in the order of the list a, b, c, although the sources ended in the order
    // c, a, b.
    EXPECT_EQ(got[0], (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(completed, 1);
}

TEST(RxWhenAll, OneErrorFailsItAndDisposesTheOthers) {
    Subject<Unit> slow;
    CountingSource<Unit> other;
    Subject<Unit> failing;
    std::vector<std::string> errors;
    int units = 0;
    // The error comes from the last source while the first is open and the second can never end,
    // so failing must not wait for the others.
    WhenAll(std::vector<Observable<Unit>>{slow, other.Of(Never<Unit>()), failing})
        .Subscribe([&] { ++units; },
                   [&](std::exception_ptr e) { errors.push_back(engine::Log::Describe(e)); });
    EXPECT_TRUE(slow.HasObservers());
    failing.OnError(std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_EQ(errors, std::vector<std::string>{"disk full"});
    EXPECT_EQ(units, 0);
    EXPECT_FALSE(slow.HasObservers());
    EXPECT_EQ(*other.disposed, 1);
    // Notifications after the failure must reach nobody: no Unit and no second error.
    slow.OnNext(Unit{});
    slow.OnCompleted();
    EXPECT_EQ(units, 0);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(RxCombine, MergeInterleavesAndCompletesAfterAll) {
    Subject<int> a, b;
    std::vector<int> got;
    int completed = 0;
    a.Merge(b).Subscribe([&](int v) { got.push_back(v); }, [](std::exception_ptr) {},
                         [&] { ++completed; });
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    // One source has ended, but the merged stream stays open and has just passed on 3 from the
    // other.
    EXPECT_EQ(completed, 0);
    b.OnCompleted();
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(completed, 1);
}

TEST(RxCombine, AmbFollowsTheFirstToNotifyAndDropsTheRest) {
    Subject<std::string> ok, cancel, close;
    std::vector<std::string> got;
    Amb(std::vector<Observable<std::string>>{ok, cancel, close})
        .First()
        .Subscribe([&](const std::string& v) { got.push_back(v); });
    // The first notification picks the winner even though cancel is second in the list; the later
    // "ok" is dropped.
    cancel.OnNext("cancel");
    ok.OnNext("ok");
    EXPECT_EQ(got, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(ok.HasObservers());
    EXPECT_FALSE(close.HasObservers());
    // The winner is released as well, because First ends after one value.
    EXPECT_FALSE(cancel.HasObservers());
}

TEST(RxCombine, SelectManyJoinsInnerStreamsAndEndsAfterThemAll) {
    Subject<int> outer;
    std::vector<Subject<std::string>> inners(2);
    std::vector<std::string> got;
    int completed = 0;
    outer.SelectMany([&](int i) -> Observable<std::string> { return inners[i]; })
        .Subscribe([&](const std::string& v) { got.push_back(v); }, [](std::exception_ptr) {},
                   [&] { ++completed; });
    outer.OnNext(0);
    outer.OnNext(1);
    // The second inner stream speaks first, and the result keeps that order of arrival: "b", then
    // "a".
    inners[1].OnNext("b");
    inners[0].OnNext("a");
    outer.OnCompleted();
    inners[0].OnCompleted();
    // The outer stream and one inner stream have ended, but the other inner stream still holds
    // completion back.
    EXPECT_EQ(completed, 0);
    inners[1].OnCompleted();
    EXPECT_EQ(got, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(completed, 1);
}

TEST(RxCombine, SelectManyInnerErrorFailsAllAndSelectorErrorsToo) {
    Subject<int> outer;
    Subject<int> inner1, inner2;
    std::vector<std::string> errors;
    outer
        .SelectMany([&](int i) -> Observable<int> {
            if (i == 3) throw std::runtime_error("no stream for 3");
            return i == 1 ? inner1.AsObservable() : inner2.AsObservable();
        })
        .Subscribe([](int) {},
                   [&](std::exception_ptr e) { errors.push_back(engine::Log::Describe(e)); });
    outer.OnNext(1);
    outer.OnNext(2);
    // One inner error ends the whole chain: the sibling stream and the outer source are both let
    // go.
    inner1.OnError(std::make_exception_ptr(std::runtime_error("inner failed")));
    EXPECT_EQ(errors, std::vector<std::string>{"inner failed"});
    EXPECT_FALSE(inner2.HasObservers());
    EXPECT_FALSE(outer.HasObservers());

    Subject<int> outer2;
    std::vector<std::string> errors2;
    // An exception thrown by the selector arrives as an error notification and does not escape
    // from OnNext.
    outer2.SelectMany([](int) -> Observable<int> { throw std::runtime_error("selector failed"); })
        .Subscribe([](int) {},
                   [&](std::exception_ptr e) { errors2.push_back(engine::Log::Describe(e)); });
    outer2.OnNext(1);
    EXPECT_EQ(errors2, std::vector<std::string>{"selector failed"});
}

TEST(RxCombine, TakeUntilEndsWhenTheOtherStreamFires) {
    Subject<int> source;
    Subject<Unit> stop;
    std::vector<int> got;
    int completed = 0;
    source.TakeUntil(stop).Subscribe([&](int v) { got.push_back(v); }, [](std::exception_ptr) {},
                                     [&] { ++completed; });
    source.OnNext(1);
    // The signal's value is not passed on; it completes the result and releases both sources, so
    // the 2 that follows is lost.
    stop.OnNext(Unit{});
    source.OnNext(2);
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(source.HasObservers());
    EXPECT_FALSE(stop.HasObservers());
}

TEST(RxPublish, PublishSharesOneSubscriptionUntilDisconnected) {
    Subject<int> hot;
    CountingSource<int> counted;
    auto shared = counted.Of(hot).Publish();
    std::vector<int> a, b;
    // The returned Disposable is dropped here, which does not end the subscription: 5 still
    // arrives below.
    shared.Subscribe([&](int v) { a.push_back(v); });
    shared.Subscribe([&](int v) { b.push_back(v); });
    EXPECT_EQ(*counted.subscribed, 0) << "nothing before Connect";
    Disposable connection = shared.Connect();
    // A second Connect while connected opens nothing new, so the count stays at 1.
    shared.Connect();
    EXPECT_EQ(*counted.subscribed, 1);
    hot.OnNext(5);
    // Disposing the first handle closes the shared upstream for both subscribers, so neither sees
    // 6.
    connection.Dispose();
    hot.OnNext(6);
    EXPECT_EQ(a, std::vector<int>{5});
    EXPECT_EQ(b, std::vector<int>{5});
    EXPECT_EQ(*counted.disposed, 1);
}

TEST(RxPublish, PublishLastRefCountSharesOneUpstreamAndReplaysToLateSubscribers) {
    Subject<std::string> reply;
    CountingSource<std::string> request;
    auto call = request.Of(reply).PublishLast().RefCount();

    std::vector<std::string> first, second, late;
    call.Subscribe([&](const std::string& v) { first.push_back(v); });
    call.Subscribe([&](const std::string& v) { second.push_back(v); });
    // The first subscriber connects and the second joins it.
    EXPECT_EQ(*request.subscribed, 1) << "two subscribers, one request";
    reply.OnNext("partial");
    EXPECT_TRUE(first.empty()) << "publish-last gives only the last value, at the end";
    // Replaces "partial" as the value held back until completion.
    reply.OnNext("reply");
    reply.OnCompleted();
    EXPECT_EQ(first, std::vector<std::string>{"reply"});
    EXPECT_EQ(second, std::vector<std::string>{"reply"});

    int lateCompleted = 0;
    // Subscribing after the end gives the stored value and the completion at once.
    call.Subscribe([&](const std::string& v) { late.push_back(v); }, [](std::exception_ptr) {},
                   [&] { ++lateCompleted; });
    EXPECT_EQ(late, std::vector<std::string>{"reply"});
    EXPECT_EQ(lateCompleted, 1);
    EXPECT_EQ(*request.subscribed, 1) << "a late subscriber does not send the request again";
}

TEST(RxPublish, RefCountDisconnectsWhenTheLastSubscriberLeaves) {
    Subject<int> hot;
    CountingSource<int> counted;
    auto shared = counted.Of(hot).Share();
    auto d1 = shared.Subscribe([](int) {});
    auto d2 = shared.Subscribe([](int) {});
    d1.Dispose();
    // One of two subscribers remains, so the upstream must stay open; it closes when the count
    // falls to zero.
    EXPECT_EQ(*counted.disposed, 0);
    d2.Dispose();
    EXPECT_EQ(*counted.disposed, 1);
    EXPECT_FALSE(hot.HasObservers());
    // After the count has fallen to zero, the same shared stream can be used again and makes a
    // second upstream subscription.
    auto d3 = shared.Subscribe([](int) {});
    EXPECT_EQ(*counted.subscribed, 2) << "a new first subscriber connects again";
    d3.Dispose();
}

TEST(RxPublish, PublishLastSharesTheErrorToo) {
    Subject<int> reply;
    CountingSource<int> request;
    auto call = request.Of(reply).PublishLast().RefCount();
    std::vector<std::string> errors;
    for (int i = 0; i < 2; ++i)
        call.Subscribe([](int) {},
                       [&](std::exception_ptr e) { errors.push_back(engine::Log::Describe(e)); });
    reply.OnError(std::make_exception_ptr(std::runtime_error("503")));
    call.Subscribe([](int) {},
                   [&](std::exception_ptr e) { errors.push_back(engine::Log::Describe(e)); });
    // Two subscribers were waiting when the error came and the third joined afterwards, so the one
    // failure is reported three times from a single request.
    EXPECT_EQ(errors, (std::vector<std::string>{"503", "503", "503"}));
    EXPECT_EQ(*request.subscribed, 1);
}

}  // namespace
