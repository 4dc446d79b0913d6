/*
 * Checks the collection helpers for their results, their treatment of missing and empty input, and
 * the moment at which they read their source. A null pointer stands for a missing collection: the
 * forgiving helpers treat it as empty or do nothing, while others throw ArgumentNullError. Lazy
 * results are tested by changing the source after the call or by counting the elements pulled from
 * it. Random helpers run on seeded sources, with tolerances wide enough for normal scatter. The
 * last test covers a dictionary that keeps a list of values for each key.
 */
#include "framework/ext/ExCollection.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "framework/ext/MultiDictionary.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex;
using V = std::vector<int>;

namespace {

// A lazy source that counts how many elements were pulled from it.
Sequence<int> Counting(std::vector<int> values, int& pulled) {
    // Shared ownership keeps the values alive for the sequence and its cursors. The counter is
    // only referenced, so it must outlive them all.
    auto data = std::make_shared<std::vector<int>>(std::move(values));
    return Sequence<int>([data, &pulled]() -> Sequence<int>::Cursor {
        // Each cursor copies its own index from here, so a second pass begins at the first element
        // again.
        std::size_t i = 0;
        return [data, &pulled, i]() mutable -> std::optional<int> {
            // Reaching the end does not count as a pull.
            if (i >= data->size()) return std::nullopt;
            ++pulled;
            return (*data)[i++];
        };
    });
}

TEST(ExCollectionTest, EmptinessAndSafeForms) {
    const V* none = nullptr;
    V empty, some{1, 2};
    EXPECT_TRUE(ExCollection::IsNullOrEmpty(none));
    EXPECT_TRUE(ExCollection::IsNullOrEmpty(empty));
    // The cast is needed to give the null a type, so that the text form is chosen.
    EXPECT_TRUE(ExCollection::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ExCollection::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(ExCollection::IsNullOrEmpty(std::string("a")));
    int pulled = 0;
    auto lazy = Counting({7, 8, 9}, pulled);
    EXPECT_TRUE(ExCollection::IsNotEmpty(lazy));
    EXPECT_EQ(pulled, 1);  // reads only the first element

    EXPECT_EQ(ExCollection::SafeCount(none), 0);
    EXPECT_EQ(ExCollection::SafeCount(some), 2);
    EXPECT_FALSE(ExCollection::SafeContains(none, 1));
    EXPECT_TRUE(ExCollection::SafeContains(some, 2));
    EXPECT_FALSE(ExCollection::SafeAny(none, [](int) { return true; }));
    EXPECT_TRUE(ExCollection::SafeAny(some, [](int v) { return v == 2; }));
    const std::map<int, int>* noMap = nullptr;
    std::map<int, int> map{{1, 1}};
    EXPECT_FALSE(ExCollection::SafeContainsKey(noMap, 1));
    EXPECT_TRUE(ExCollection::SafeContainsKey(map, 1));
    V* noList = nullptr;
    ExCollection::SafeClear(noList);
    V target{1};
    // A missing source adds nothing, but a missing target throws, as checked below, because there
    // is nowhere to put the elements.
    ExCollection::SafeAddRange(target, none);
    EXPECT_EQ(target, (V{1}));
    ExCollection::SafeAddRange(target, some);
    EXPECT_EQ(target, (V{1, 1, 2}));
    EXPECT_THROW(ExCollection::SafeAddRange(noList, some), ArgumentNullError);
    ExCollection::SafeClear(target);
    EXPECT_TRUE(target.empty());
}

TEST(ExCollectionTest, SequenceMatchIsMembership) {
    const V* none = nullptr;
    V empty;
    // Order and the number of repeats are ignored: {1, 1, 2} matches {1, 2, 2} because each value
    // of one occurs in the other.
    struct {
        V a, b;
        bool match;
    } cases[] = {
        {{1, 2}, {2, 1}, true}, {{1, 1, 2}, {1, 2, 2}, true},
        {{1}, {1, 2}, false},   {{1, 3}, {1, 2}, false},
        {{}, {}, true},
    };
    for (auto& c : cases) EXPECT_EQ(ExCollection::SequenceMatch(c.a, c.b), c.match);
    // A missing list and an empty one count as a match.
    EXPECT_TRUE(ExCollection::SequenceMatch(none, &empty));
    // This comparison is by position, unlike the one above, and the two container types may
    // differ.
    EXPECT_TRUE(ExCollection::AreSequencesEqual(V{1, 2}, std::list<int>{1, 2}));
    EXPECT_FALSE(ExCollection::AreSequencesEqual(V{1, 2}, V{2, 1}));
    EXPECT_FALSE(ExCollection::AreSequencesEqual(V{1}, V{1, 1}));
}

TEST(ExCollectionTest, Toggles) {
    // Only the first match is removed: toggling 5 in {5, 6, 5} leaves {6, 5}. With no match, the
    // item goes to the end.
    struct {
        V list;
        int item;
        V expected;
    } cases[] = {{{}, 5, {5}}, {{5, 6, 5}, 5, {6, 5}}, {{6}, 5, {6, 5}}};
    for (auto& c : cases) {
        ExCollection::RemoveOrAdd(c.list, c.item);
        EXPECT_EQ(c.list, c.expected);
    }
    V list{1, 2, 3, 2};
    ExCollection::Remove(list, [](int v) { return v == 2; });
    EXPECT_EQ(list, (V{1, 3, 2}));
    // The predicate decides, not the item: 3 is the first value above 2, so it is removed and 9 is
    // not added. On the second call nothing is above 2, so 9 is appended.
    ExCollection::RemoveOrAdd(list, 9, [](int v) { return v > 2; });
    EXPECT_EQ(list, (V{1, 2}));
    ExCollection::RemoveOrAdd(list, 9, [](int v) { return v > 2; });
    EXPECT_EQ(list, (V{1, 2, 9}));
    V* none = nullptr;
    EXPECT_THROW(ExCollection::RemoveOrAdd(none, 1), ArgumentNullError);
    EXPECT_THROW(ExCollection::Remove(none, [](int) { return true; }), ArgumentNullError);
}

// Operations that need a collection reject a missing one with ArgumentNullError.
TEST(ExCollectionTest, MissingSourcesAreErrors) {
    const V* none = nullptr;
    V some{1, 2, 3};
    auto key = [](int v) { return v; };
    EXPECT_THROW(ExCollection::ButFirst(none), ArgumentNullError);
    EXPECT_THROW(ExCollection::ButLast(none), ArgumentNullError);
    EXPECT_THROW(ExCollection::RotateLeft(none), ArgumentNullError);
    EXPECT_THROW(ExCollection::RotateRight(none), ArgumentNullError);
    EXPECT_THROW(ExCollection::TakeHalf(none), ArgumentNullError);
    EXPECT_THROW(ExCollection::MaxBy(none, key), ArgumentNullError);
    // Score selects a separate form of MaxBy, so its null check needs its own case.
    EXPECT_THROW(ExCollection::MaxBy(none, Score(key)), ArgumentNullError);
    EXPECT_THROW(ExCollection::MinBy(none, key), ArgumentNullError);
    EXPECT_THROW(ExCollection::AreSequencesEqual(none, &some), ArgumentNullError);
    auto random = ExRandom::GetRandom(1);
    EXPECT_THROW(ExCollection::Shuffle(static_cast<V*>(nullptr), *random), ArgumentNullError);
    // A present source through a pointer behaves as the source itself, lazily.
    auto butLast = ExCollection::ButLast(&some);
    // The added 4 becomes the last element and is the one dropped, so 3 now appears in the result.
    some.push_back(4);
    EXPECT_EQ(butLast.ToList(), (V{1, 2, 3}));
    // The comparer is reversed, so the minimum is the largest value, 4.
    EXPECT_EQ(ExCollection::MinBy(&some, key, [](int a, int b) { return b - a; }), 4);
    EXPECT_TRUE(ExCollection::AreSequencesEqual(&some, &some));
}

TEST(ExCollectionTest, ReshapingResults) {
    // Each result is turned into a list within the expression that creates its temporary source,
    // so no lazy sequence outlives its data. Halves round down: five elements give two, and one
    // gives none.
    struct {
        V actual, expected;
    } cases[] = {
        {ExCollection::ButFirst(V{1, 2, 3}).ToList(), {2, 3}},
        {ExCollection::ButFirst(V{}).ToList(), {}},
        {ExCollection::ButLast(V{}).ToList(), {}},
        {ExCollection::ButLast(V{1}).ToList(), {}},
        {ExCollection::ButLast(V{1, 2, 3}).ToList(), {1, 2}},
        {ExCollection::RotateLeft(V{1, 2, 3}).ToList(), {2, 3, 1}},
        {ExCollection::RotateLeft(V{}).ToList(), {}},
        {ExCollection::RotateRight(V{1, 2, 3}).ToList(), {3, 1, 2}},
        {ExCollection::RotateRight(V{1}).ToList(), {1}},
        {ExCollection::TakeHalf(V{1, 2, 3, 4, 5}).ToList(), {1, 2}},
        {ExCollection::TakeHalf(V{1}).ToList(), {}},
    };
    for (auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(ExCollectionTest, LazyAndEagerOperations) {
    V source{1, 2, 3};
    // Lazy: the result follows changes made to the source after the call.
    auto butFirst = ExCollection::ButFirst(source);
    auto butLast = ExCollection::ButLast(source);
    auto rotateRight = ExCollection::RotateRight(source);
    // Eager: copied or counted at the call.
    auto rotateLeft = ExCollection::RotateLeft(source);
    auto takeHalf = ExCollection::TakeHalf(source);  // counted: 3 / 2 = 1
    source.push_back(4);
    EXPECT_EQ(butFirst.ToList(), (V{2, 3, 4}));
    EXPECT_EQ(butLast.ToList(), (V{1, 2, 3}));
    // The last element is looked up when reading starts, so the added 4 leads.
    EXPECT_EQ(rotateRight.ToList(), (V{4, 1, 2, 3}));
    EXPECT_EQ(rotateLeft.ToList(), (V{2, 3, 1}));
    // Still one element; counting at the time of reading would give 4 / 2 = 2.
    EXPECT_EQ(takeHalf.ToList(), (V{1}));

    // ButLast reads one element ahead, not the whole source.
    int pulled = 0;
    auto lazy = Counting({1, 2, 3, 4}, pulled);
    auto it = ExCollection::ButLast(lazy).begin();
    EXPECT_EQ(*it, 1);
    // An element can be given out only once another is known to follow it, so yielding 1 requires
    // pulling 2 as well.
    EXPECT_EQ(pulled, 2);

    // RotateRight of an empty source fails at its first step, not at the call.
    V empty;
    auto rotated = ExCollection::RotateRight(empty);
    EXPECT_THROW(rotated.ToList(), InvalidOperationError);
    // MaxBy has a value to return, so it throws at the call itself.
    EXPECT_THROW(ExCollection::MaxBy(empty, [](int v) { return v; }), InvalidOperationError);
}

// The tags tell apart items with equal keys, which shows which one wins a tie.
TEST(ExCollectionTest, MinByAndMaxByTies) {
    struct Item {
        int key;
        char tag;
    };
    std::vector<Item> minCase{{3, 'a'}, {1, 'b'}, {1, 'c'}};
    std::vector<Item> maxCase{{2, 'a'}, {5, 'b'}, {5, 'c'}};
    auto key = [](const Item& i) { return i.key; };
    EXPECT_EQ(ExCollection::MinBy(minCase, key).tag, 'b');         // earlier wins
    EXPECT_EQ(ExCollection::MaxBy(maxCase, key).tag, 'b');         // earlier wins
    EXPECT_EQ(ExCollection::MaxBy(maxCase, Score(key)).tag, 'c');  // later wins
    auto reversed = [](int a, int b) { return b - a; };
    // With the order reversed, the smallest key, 2, counts as the greatest.
    EXPECT_EQ(ExCollection::MaxBy(maxCase, key, reversed).tag, 'a');
    std::vector<float> floats{0.5f, 2.5f, -1.0f};
    // A negative result shows that the search does not start from zero.
    EXPECT_EQ(ExCollection::MinBy(floats, [](float f) { return f; }), -1.0f);
    std::vector<Item> empty;
    try {
        ExCollection::MinBy(empty, key);
        // Reached only when nothing was thrown; FAIL records the failure and leaves the test.
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Sequence was empty");
    }
    EXPECT_THROW(ExCollection::MaxBy(empty, Score(key)), InvalidOperationError);
}

TEST(ExCollectionTest, SamplingAndRandomPicks) {
    tarvik_test::TestRuntime runtime;  // the shared sources are the runtime's
    auto random = ExRandom::GetRandom(42);
    // Asking for more than there is gives the whole source in its order, without an error.
    EXPECT_EQ(ExCollection::SampleRandom(V{1, 2, 3}, 5, *random), (V{1, 2, 3}));
    EXPECT_EQ(ExCollection::SampleRandom(V{1, 2, 3}, 0, *random), V{});
    const V* none = nullptr;
    try {
        ExCollection::SampleRandom(none, 1);
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "source");
    }
    try {
        ExCollection::SampleRandom(V{1}, -1);
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "sampleCount");
    }
    // Every element equally likely in a sample of two out of four.
    int counts[4] = {};
    // Each draw takes two of four values, so a value is expected in half of the 8000 draws, or
    // 4000. The seed makes the counts repeatable, and 250 is more than five standard deviations.
    for (int i = 0; i < 8000; ++i)
        for (int v : ExCollection::SampleRandom(V{0, 1, 2, 3}, 2, *random)) ++counts[v];
    for (int c : counts) EXPECT_NEAR(c, 4000, 250);
    EXPECT_THROW(ExCollection::RandomItem(V{}, *random), InvalidOperationError);
    EXPECT_EQ(ExCollection::RandomItem(V{7}), 7);
    // The two pickers report an empty list with different exception types, so they are not
    // interchangeable for callers that catch them.
    EXPECT_THROW(ExCollection::GetRandom(V{}), ArgumentOutOfRangeError);
    EXPECT_EQ(ExCollection::GetRandom(V{4}), 4);
}

TEST(ExCollectionTest, ShufflesAreUnbiased) {
    // Every permutation of three elements about equally often, for each shuffle form.
    tarvik_test::TestRuntime runtime;
    auto random = ExRandom::GetRandom(1);
    // Two sources are seeded: the object passed to the first form and the global generator used by
    // the other forms.
    engine::Random::InitState(3);
    std::map<V, int> withRandom, global, plain;
    for (int i = 0; i < 6000; ++i) {
        V a{1, 2, 3}, b{1, 2, 3}, c{1, 2, 3};
        ExCollection::Shuffle(a, *random);
        ExCollection::Shuffle(b);
        ExCollection::Shuffle(&c);
        ++withRandom[a], ++global[b], ++plain[c];
    }
    for (auto* counts : {&withRandom, &global, &plain}) {
        EXPECT_EQ(counts->size(), 6u);
        // 6000 shuffles over 3! = 6 orders give about 1000 each. A biased swap loop would push
        // some orders well outside the margin of 120.
        for (auto& [perm, n] : *counts) EXPECT_NEAR(n, 1000, 120);
    }
    V* none = nullptr;
    // Without a random source argument, a missing list is ignored; the form that takes one throws.
    ExCollection::Shuffle(none);
    // Any other indexable list: nothing when missing, else shuffled with the global source.
    std::deque<int>* noDeque = nullptr;
    ExCollection::Shuffle(noDeque);
    std::map<std::deque<int>, int> deques;
    for (int i = 0; i < 600; ++i) {
        std::deque<int> d{1, 2, 3};
        ExCollection::Shuffle(&d);
        ++deques[d];
    }
    // With about 100 shuffles per order, this checks only that all six orders turn up, not how
    // evenly.
    EXPECT_EQ(deques.size(), 6u);
    V one{1};
    ExCollection::Shuffle(one, *random);
    EXPECT_EQ(one, V{1});
}

// A hit returns the index. A miss returns the bitwise complement of the index where the value
// would be inserted, which is always negative, so a miss at the front cannot be taken for a hit at
// 0.
TEST(ExCollectionTest, BinarySearchBySubElement) {
    struct Row {
        int id;
    };
    std::vector<Row> rows{{1}, {3}, {5}, {7}};
    auto id = [](const Row& r) { return r.id; };
    // For 4, the insertion point lies between 3 and 5 at index 2, so the result is ~2, or -3. For
    // 9 it is past the end, ~4.
    struct {
        int value, expected;
    } cases[] = {{5, 2}, {1, 0}, {7, 3}, {4, ~2}, {9, ~4}, {0, ~0}};
    for (auto& c : cases)
        EXPECT_EQ(ExCollection::BinarySearch(rows, c.value, id), c.expected) << c.value;
    EXPECT_EQ(ExCollection::BinarySearch(std::vector<Row>{}, 4, id), -1);
    // The range starts at index 1 and has length 2, so it covers only 3 and 5. The 7 at index 3
    // lies outside, and the result is the complement of the range's end.
    EXPECT_EQ(ExCollection::BinarySearch(rows, 7, id, 1, 2), ~3);
    // The comparer must agree with the order of the rows, so the descending list needs this one.
    auto descending = [](int a, int b) { return b - a; };
    std::vector<Row> down{{7}, {5}, {3}, {1}};
    EXPECT_EQ(ExCollection::BinarySearch(down, 3, id, descending), 2);
    // A missing comparer is the default ordering.
    std::function<int(int, int)> noComparer;
    int (*noFunction)(int, int) = nullptr;
    EXPECT_EQ(ExCollection::BinarySearch(rows, 5, id, noComparer), 2);
    EXPECT_EQ(ExCollection::BinarySearch(rows, 4, id, 0, 4, noFunction), ~2);
    try {
        ExCollection::BinarySearch(rows, 1, id, -1, 1);
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_NE(std::string(e.what()).find("index is less than the lower bound of array."),
                  std::string::npos);
    }
    EXPECT_THROW(ExCollection::BinarySearch(rows, 1, id, 0, -1), ArgumentOutOfRangeError);
    // Each number is valid alone, but 2 + 3 runs past the four rows, which is a different error
    // from a negative argument.
    EXPECT_THROW(ExCollection::BinarySearch(rows, 1, id, 2, 3), ArgumentError);
    const std::vector<Row>* none = nullptr;
    EXPECT_THROW(ExCollection::BinarySearch(none, 1, id), ArgumentNullError);
}

// Nested lists are formatted in the same way, while a string is printed as text and not as a list
// of characters. A single null element prints as "[]", the same as an empty list, but two nulls
// are written out as null.
TEST(ExCollectionTest, ListToString) {
    const V* none = nullptr;
    std::string a = "a", b = "b";
    const int* missing = nullptr;
    struct {
        std::string actual, expected;
    } cases[] = {
        {ExCollection::ListToString(none), "null"},
        {ExCollection::ListToString(V{}), "[]"},
        {ExCollection::ListToString(V{7}), "[7]"},
        {ExCollection::ListToString(V{1, 2, 3}), "[1, 2, 3]"},
        {ExCollection::ListToString(std::vector<std::string>{a, b}), "[a, b]"},
        {ExCollection::ListToString(std::vector<V>{{1, 2}, {3, 4}}), "[[1, 2], [3, 4]]"},
        {ExCollection::ListToString(std::string("text")), "text"},
        {ExCollection::ListToString(std::vector<const int*>{missing}), "[]"},
        {ExCollection::ListToString(std::vector<const V*>{nullptr}), "[]"},
        {ExCollection::ListToString(std::vector<const V*>{nullptr, nullptr}), "[null, null]"},
        {ExCollection::ListToString(std::vector<const int*>{missing, missing}), "[null, null]"},
        {ExCollection::ListToString(3.5), "3.5"},
    };
    for (auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(MultiDictionaryTest, ListsPerKey) {
    MultiDictionary<std::string, int> dict;
    dict.Add("k", 1);
    dict.Add("k", 1);
    // Equal values are kept side by side, so a key holds a list and not a set.
    EXPECT_EQ(dict["k"], (V{1, 1}));
    // Counts keys, not values.
    EXPECT_EQ(dict.Count(), 1);
    // Removes one occurrence at a time. When the last value goes, the key stays with an empty
    // list, so the third removal returns false where an unknown key would throw.
    EXPECT_TRUE(dict.Remove("k", 1));
    EXPECT_EQ(dict["k"], V{1});
    EXPECT_TRUE(dict.Remove("k", 1));
    EXPECT_FALSE(dict.Remove("k", 1));
    EXPECT_TRUE(dict.ContainsKey("k"));
    EXPECT_TRUE(dict["k"].empty());
    // Reading an unknown key throws and does not insert an empty list as std::map would.
    EXPECT_THROW(dict["missing"], KeyNotFoundError);
    EXPECT_THROW(dict.Remove("missing", 1), KeyNotFoundError);
    EXPECT_THROW(dict.Contains("missing", 1), KeyNotFoundError);
    dict.Add("j", V{4, 5});
    dict["j"].push_back(6);  // the live list
    EXPECT_TRUE(dict.Contains("j", 6));
    // Set replaces the whole list, where Add would extend it.
    dict.Set("j", {9});
    EXPECT_EQ(dict["j"], V{9});
    int pairs = 0;
    // The extra 1 per key makes empty lists count too: "k" gives 0 + 1 and "j" gives 1 + 1, so 3
    // in total.
    for (auto& [key, list] : dict) pairs += static_cast<int>(list.size()) + 1;
    EXPECT_EQ(pairs, 3);
    // Removing by key alone drops the key with its list, so the second call finds nothing and
    // returns false.
    EXPECT_TRUE(dict.Remove("k"));
    EXPECT_FALSE(dict.Remove("k"));
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
}

}  // namespace
