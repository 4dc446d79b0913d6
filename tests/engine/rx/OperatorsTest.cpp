/*
 * Checks the operators, subjects and disposables on their own, with no frames or worker threads
 * involved. Sources are either streams that run to their end inside Subscribe or subjects fed by
 * hand, so results can be checked as soon as the call returns. Many tests attach a Recorder to a
 * chain and compare the values, error messages and completion count it gathered. Tests about
 * reported errors create a LogCapture first, so that it is in place when the error is logged.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Rx.h"
#include "tests/support/TestRuntime.h"

using namespace engine::rx;

namespace {

// Records what a subscription receives.
template <class T>
struct Recorder {
    std::vector<T> values;
    std::vector<std::string> errors;
    int completed = 0;

    // The lambdas capture this, so the recorder must stay where it is for as long as the source
    // can notify it. The result may be ignored: dropping the Disposable does not end the
    // subscription, and several tests rely on that when they attach first and send values later.
    Disposable Attach(const Observable<T>& o) {
        return o.Subscribe(
            [this](const T& v) { values.push_back(v); },
            [this](std::exception_ptr e) { errors.push_back(engine::Log::Describe(e)); },
            [this] { ++completed; });
    }
};

TEST(RxOperators, SelectWhereChainTransformsAndFilters) {
    Subject<int> s;
    Recorder<std::string> r;
    auto d = r.Attach(s.Where([](int v) { return v % 2 == 0; }).Select([](int v) {
        return std::to_string(v * 10);
    }));
    // Of 1 to 5 only 2 and 4 pass the filter, and the projection then turns them into "20" and
    // "40".
    for (int i = 1; i <= 5; ++i) s.OnNext(i);
    s.OnCompleted();
    EXPECT_EQ(r.values, (std::vector<std::string>{"20", "40"}));
    EXPECT_EQ(r.completed, 1);
}

TEST(RxOperators, ThrowingOperatorFunctionBecomesTheStreamsError) {
    Subject<int> s;
    Recorder<int> r;
    auto d = r.Attach(s.Select([](int v) {
        if (v == 2) throw std::runtime_error("bad value 2");
        return v;
    }));
    s.OnNext(1);
    // The exception does not come out of OnNext. It ends the chain as an error, so 1 stays
    // recorded and 3 has nobody to reach.
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_EQ(r.values, std::vector<int>{1});
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], "bad value 2");
    EXPECT_FALSE(s.HasObservers()) << "the failed chain lets go of its source";
}

TEST(RxOperators, UnhandledErrorIsReportedWithItsMessage) {
    tarvik_test::LogCapture log;
    Subject<int> s;
    // Subscribed with a value callback only, so the error has no handler to go to and ends up in
    // the log.
    auto d = s.Where([](int) -> bool {
                  throw std::runtime_error("where exploded");
              }).Subscribe([](int) {});
    s.OnNext(1);
    EXPECT_TRUE(log.HasError("where exploded"));
}

TEST(RxOperators, SubscriberThatThrowsIsReportedAndStopped) {
    tarvik_test::LogCapture log;
    Subject<int> s;
    int seen = 0;
    auto d = s.Subscribe([&](int) {
        ++seen;
        throw std::runtime_error("handler broke");
    });
    // The exception is caught on the subscriber's side: the sender carries on, the message is
    // logged, and the subscription is dropped, which is why the second value leaves seen at 1.
    EXPECT_NO_THROW(s.OnNext(1));
    s.OnNext(2);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(log.HasError("handler broke"));
}

TEST(RxOperators, DisposalInTheMiddleStopsAllLaterNotifications) {
    Subject<int> s;
    std::vector<int> seen;
    int completions = 0;
    // Declared ahead of the subscription because the handler refers to it. The assignment has
    // finished before the first OnNext, so the handler disposes the real subscription; with a
    // source that emits inside Subscribe, d would still be empty at that point.
    Disposable d;
    d = s.Select([](int v) { return v + 100; })
            .Subscribe(
                [&](int v) {
                    seen.push_back(v);
                    if (v == 102) d.Dispose();  // from inside its own notification
                },
                [](std::exception_ptr) {}, [&] { ++completions; });
    s.OnNext(1);
    s.OnNext(2);
    s.OnNext(3);
    // Sent after the disposal to show that disposing is not a completion and also silences a later
    // one.
    s.OnCompleted();
    EXPECT_EQ(seen, (std::vector<int>{101, 102}));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_FALSE(s.HasObservers());
}

TEST(RxOperators, DisposingOneSubscriberLeavesTheOthers) {
    Subject<int> s;
    Recorder<int> a, b;
    auto da = a.Attach(s);
    auto db = b.Attach(s);
    s.OnNext(1);
    da.Dispose();
    s.OnNext(2);
    EXPECT_EQ(a.values, std::vector<int>{1});
    EXPECT_EQ(b.values, (std::vector<int>{1, 2}));
}

TEST(RxOperators, FirstTakeSkipAndFirstOrDefault) {
    Recorder<int> first, take, skip, orDefault, empty;
    first.Attach(FromVector<int>({4, 5, 6}).First());
    take.Attach(FromVector<int>({4, 5, 6}).Take(2));
    skip.Attach(FromVector<int>({4, 5, 6}).Skip(2));
    orDefault.Attach(Empty<int>().FirstOrDefault());
    empty.Attach(Empty<int>().First());
    EXPECT_EQ(first.values, std::vector<int>{4});
    EXPECT_EQ(take.values, (std::vector<int>{4, 5}));
    EXPECT_EQ(skip.values, std::vector<int>{6});
    // An empty source makes FirstOrDefault emit int's default, 0, and then complete. First turns
    // the same end into an error.
    EXPECT_EQ(orDefault.values, std::vector<int>{0});
    EXPECT_EQ(orDefault.completed, 1);
    ASSERT_EQ(empty.errors.size(), 1u);
    EXPECT_EQ(empty.errors[0], "Sequence contains no elements.");
}

TEST(RxOperators, FirstOfAHotStreamUnsubscribesAfterOneValue) {
    Subject<int> s;
    Recorder<int> r;
    r.Attach(s.First());
    s.OnNext(7);
    // Checked before 8 is sent: First lets go on its own as soon as it has a value, not when the
    // next one arrives.
    EXPECT_FALSE(s.HasObservers());
    s.OnNext(8);
    EXPECT_EQ(r.values, std::vector<int>{7});
    EXPECT_EQ(r.completed, 1);
}

TEST(RxOperators, BufferTwoSkipOnePairsConsecutiveValues) {
    Subject<char> clicks;
    Recorder<std::vector<char>> r;
    // A window of two opens at every value, so neighbouring windows overlap by one. After a, b, c,
    // d the window opened at d holds one item and is still waiting, and the completion flushes it.
    r.Attach(clicks.Buffer(2, 1));
    clicks.OnNext('a');
    EXPECT_TRUE(r.values.empty()) << "nothing for the very first value";
    clicks.OnNext('b');
    clicks.OnNext('c');
    clicks.OnNext('d');
    using V = std::vector<char>;
    EXPECT_EQ(r.values, (std::vector<V>{{'a', 'b'}, {'b', 'c'}, {'c', 'd'}}));
    clicks.OnCompleted();
    EXPECT_EQ(r.values.back(), V{'d'}) << "a partial window is flushed at the end";
}

TEST(RxOperators, BufferWithCountAndSkipCases) {
    struct Case {
        int count, skip;
        std::vector<std::vector<int>> expected;
    };
    // The source is 1 to 5. Count 3 with skip 1 opens a window at each value, so those opened at 4
    // and 5 are cut short and flushed as {4, 5} and {5}. Count 1 with skip 2 leaves gaps between
    // windows, so 2 and 4 are dropped.
    const std::vector<Case> cases = {
        {2, 2, {{1, 2}, {3, 4}, {5}}},
        {3, 1, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5}, {5}}},
        {1, 2, {{1}, {3}, {5}}},
    };
    for (const auto& c : cases) {
        Recorder<std::vector<int>> r;
        r.Attach(Range(1, 5).Buffer(c.count, c.skip));
        EXPECT_EQ(r.values, c.expected) << "count " << c.count << " skip " << c.skip;
    }
}

TEST(RxOperators, DoAndFinallyRunInOrder) {
    std::vector<std::string> log;
    Subject<int> s;
    // Do acts before the value travels on to the subscriber, and the Finally action runs after the
    // completion callback.
    auto d = s.Do([&](int v) { log.push_back("do " + std::to_string(v)); })
                 .Finally([&] { log.push_back("finally"); })
                 .Subscribe([&](int v) { log.push_back("next " + std::to_string(v)); },
                            [](std::exception_ptr) {}, [&] { log.push_back("completed"); });
    s.OnNext(1);
    s.OnCompleted();
    // The stream has already ended by now, so this must not run the Finally action a second time.
    d.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"do 1", "next 1", "completed", "finally"}));
}

TEST(RxOperators, FinallyRunsOnDisposal) {
    Subject<int> s;
    int finallies = 0;
    auto d = s.Finally([&] { ++finallies; }).Subscribe([](int) {});
    EXPECT_EQ(finallies, 0);
    d.Dispose();
    // Disposing twice is allowed; the second call does nothing, so the count stays at 1.
    d.Dispose();
    EXPECT_EQ(finallies, 1);
}

TEST(RxOperators, CatchSwitchesToTheFallbackAndTypedCatchPassesOthersOn) {
    Recorder<int> any, typed, other;
    any.Attach(
        Throw<int>(std::runtime_error("x")).Catch([](std::exception_ptr) { return Return(9); }));
    // The typed form runs because the error matches its type. The fallback value is the length of
    // the message "range", which is 5.
    typed.Attach(Throw<int>(std::out_of_range("range"))
                     .Catch<std::out_of_range>([](const std::out_of_range& e) {
                         return Return(static_cast<int>(std::string(e.what()).size()));
                     }));
    // A runtime_error is not an out_of_range, so the lambda is skipped and the error goes on
    // unchanged, with no fallback value.
    other.Attach(Throw<int>(std::runtime_error("not a range error"))
                     .Catch<std::out_of_range>([](const std::out_of_range&) { return Return(1); }));
    EXPECT_EQ(any.values, std::vector<int>{9});
    EXPECT_EQ(typed.values, std::vector<int>{5});
    EXPECT_TRUE(other.values.empty());
    EXPECT_EQ(other.errors, std::vector<std::string>{"not a range error"});
}

TEST(RxOperators, CatchThatRethrowsKeepsTheErrorAndRunsTheHook) {
    int hooks = 0;
    Recorder<int> r;
    // Returning Throw with the same exception_ptr keeps the message. The error of the fallback
    // stream is not fed back into the same Catch, so the hook runs once.
    r.Attach(Throw<int>(std::runtime_error("server said no")).Catch([&](std::exception_ptr e) {
        ++hooks;
        return Throw<int>(e);
    }));
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(r.errors, std::vector<std::string>{"server said no"});
}

TEST(RxSubjects, KindsReplayWhatTheyShould) {
    BehaviorSubject<int> behavior(1);
    ReplaySubject<int> replay(2);
    AsyncSubject<int> async;
    for (int v : {2, 3, 4}) {
        behavior.OnNext(v);
        replay.OnNext(v);
        async.OnNext(v);
    }
    // All three subscribe after 2, 3 and 4 were sent. The behavior subject gives the latest value,
    // and the replay subject, with room for two, gives 3 and 4.
    Recorder<int> b, r, a;
    b.Attach(behavior);
    r.Attach(replay);
    a.Attach(async);
    EXPECT_EQ(b.values, std::vector<int>{4});
    EXPECT_EQ(behavior.Value(), 4);
    EXPECT_EQ(r.values, (std::vector<int>{3, 4}));
    EXPECT_TRUE(a.values.empty()) << "async gives nothing before completion";
    // Completion releases the last value, 4. It is kept, so a later subscriber gets both the value
    // and the completion.
    async.OnCompleted();
    EXPECT_EQ(a.values, std::vector<int>{4});
    Recorder<int> late;
    late.Attach(async);
    EXPECT_EQ(late.values, std::vector<int>{4});
    EXPECT_EQ(late.completed, 1);
}

TEST(RxSubjects, TerminatedSubjectTellsLateSubscribersAndIgnoresValues) {
    Subject<int> s;
    // An error closes the subject: the value sent next is ignored, and the stored error is given
    // to whoever subscribes later.
    s.OnError(std::make_exception_ptr(std::runtime_error("gone")));
    s.OnNext(1);
    Recorder<int> r;
    r.Attach(s);
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.errors, std::vector<std::string>{"gone"});
}

TEST(RxSubjects, ReactivePropertyReplaysCurrentAndNotifiesOnlyOnChange) {
    ReactiveProperty<int> hp(10);
    Recorder<int> r;
    r.Attach(hp);
    hp = 10;
    hp = 7;
    hp.SetValue(7);
    hp.SetValueAndForceNotify(7);
    // 10 comes from subscribing. Assigning 10 again is silent, 7 is a change, SetValue(7) is
    // silent, and the forced call sends 7 once more.
    EXPECT_EQ(r.values, (std::vector<int>{10, 7, 7}));
    EXPECT_EQ(hp.Value(), 7);
    Recorder<int> late;
    late.Attach(hp);
    EXPECT_EQ(late.values, std::vector<int>{7});
}

TEST(RxDisposables, CompositeDisposesMembersAndLateAdditions) {
    CompositeDisposable group;
    Subject<int> s;
    Recorder<int> a, b;
    a.Attach(s).AddTo(group);
    b.Attach(s).AddTo(group);
    EXPECT_EQ(group.Count(), 2u);
    // Ends both subscriptions, so 1 reaches neither recorder. The group stays disposed, which the
    // last part depends on.
    group.Dispose();
    s.OnNext(1);
    EXPECT_TRUE(a.values.empty());
    EXPECT_TRUE(b.values.empty());
    bool ran = false;
    Disposable::Create([&] { ran = true; }).AddTo(group);
    EXPECT_TRUE(ran) << "added after disposal: disposed at once";
}

}  // namespace
