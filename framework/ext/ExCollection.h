// Null-tolerant operations on sequences, lists and maps: tests, toggles, lazy reshaping,
// extremes by key, random picks and shuffles, binary search by sub-element and list texts.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/Sequence.h"
#include "framework/ext/TextForm.h"
#include "framework/random/ExRandom.h"

namespace Vornex {

// Wraps a score function for the MaxBy form in which the later of equal scores wins.
template <class F>
struct ScoreFunction {
    F score;
};
template <class F>
ScoreFunction<F> Score(F score) {
    return {std::move(score)};
}

// A missing collection is a null pointer: the Safe operations and IsNullOrEmpty read it as empty,
// the others raise ArgumentNullError. Lazy results keep a reference to an lvalue source (it must
// outlive them) and take ownership of an rvalue one.
class ExCollection {
public:
    ExCollection() = delete;

    // The element type of a source.
    template <class R>
    using Element = std::remove_cvref_t<std::ranges::range_reference_t<R>>;

    // The natural ordering as -1, 0 or 1; NaN sorts below every number and equals itself.
    template <class T>
    static int DefaultCompare(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
            if (std::isnan(b)) return 1;
        }
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }

    // ---- emptiness, counts and guarded mutators ----

    template <std::ranges::range R>
    static bool IsNullOrEmpty(R&& source) {
        return std::ranges::begin(source) == std::ranges::end(source);
    }
    template <std::ranges::range R>
    static bool IsNullOrEmpty(const R* source) {
        return !source || IsNullOrEmpty(*source);
    }
    static bool IsNullOrEmpty(const char* text) { return !text || !*text; }
    template <class R>
    static bool IsNotEmpty(R&& source) {
        return !IsNullOrEmpty(std::forward<R>(source));
    }

    template <std::ranges::sized_range R>
    static int SafeCount(const R& list) {
        return static_cast<int>(std::ranges::size(list));
    }
    template <std::ranges::sized_range R>
    static int SafeCount(const R* list) {
        return list ? SafeCount(*list) : 0;
    }
    template <class R>
    static int SafeLength(const R& array) {
        return SafeCount(array);
    }

    template <std::ranges::range R, class P>
    static bool SafeAny(R&& source, P predicate) {
        for (auto&& v : source)
            if (predicate(v)) return true;
        return false;
    }
    template <std::ranges::range R, class P>
    static bool SafeAny(const R* source, P predicate) {
        return source && SafeAny(*source, std::move(predicate));
    }

    template <std::ranges::range R, class V>
    static bool SafeContains(const R& list, const V& value) {
        return std::ranges::find(list, value) != std::ranges::end(list);
    }
    template <std::ranges::range R, class V>
    static bool SafeContains(const R* list, const V& value) {
        return list && SafeContains(*list, value);
    }

    template <class M, class K>
    static bool SafeContainsKey(const M& map, const K& key) {
        return map.find(key) != map.end();
    }
    template <class M, class K>
    static bool SafeContainsKey(const M* map, const K& key) {
        return map && SafeContainsKey(*map, key);
    }

    template <class L>
    static void SafeClear(L& list) {
        list.clear();
    }
    template <class L>
    static void SafeClear(L* list) {
        if (list) list->clear();
    }

    // Adds every element of `other` in order; nothing when it is missing.
    template <class C, std::ranges::range R>
    static void SafeAddRange(C& target, const R& other) {
        for (const auto& v : other) target.push_back(v);
    }
    template <class C, std::ranges::range R>
    static void SafeAddRange(C& target, const R* other) {
        if (other) SafeAddRange(target, *other);
    }
    template <class C, class R>
    static void SafeAddRange(C* target, const R& other) {
        if (!target) throw ArgumentNullError("collection");
        SafeAddRange(*target, other);
    }

    // ---- comparison ----

    // Same count and every element of a1 found in a2 (a membership test, not multiset equality).
    template <std::ranges::sized_range A, std::ranges::sized_range B>
    static bool SequenceMatch(const A& a1, const B& a2) {
        if (SafeCount(a1) != SafeCount(a2)) return false;
        for (const auto& v : a1)
            if (!SafeContains(a2, v)) return false;
        return true;
    }
    template <std::ranges::sized_range A, std::ranges::sized_range B>
    static bool SequenceMatch(const A* a1, const B* a2) {
        if (SafeCount(a1) != SafeCount(a2)) return false;
        if (SafeCount(a1) == 0) return true;
        return SequenceMatch(*a1, *a2);
    }

    // Element by element through the natural ordering; both sources are read completely.
    template <std::ranges::range A, std::ranges::range B>
    static bool AreSequencesEqual(A&& s1, B&& s2) {
        auto l1 = ToVector(s1);
        auto l2 = ToVector(s2);
        if (l1.size() != l2.size()) return false;
        for (std::size_t i = 0; i < l1.size(); ++i)
            if (DefaultCompare(l1[i], l2[i]) != 0) return false;
        return true;
    }

    // A missing source is an ArgumentNullError.
    template <std::ranges::range A, std::ranges::range B>
    static bool AreSequencesEqual(const A* s1, const B* s2) {
        return AreSequencesEqual(Required(s1, "first"), Required(s2, "second"));
    }

    // ---- edits ----

    // Removes the first element that satisfies the predicate, if any.
    template <class L, class P>
    static void Remove(L& list, P match) {
        auto it = std::find_if(list.begin(), list.end(), match);
        if (it != list.end()) list.erase(it);
    }
    template <class L, class P>
    static void Remove(L* list, P match) {
        Remove(Required(list, "list"), std::move(match));
    }

    // Toggle: removes the first equal element, or adds the item at the end.
    template <class L, class V>
    static void RemoveOrAdd(L& list, const V& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end())
            list.erase(it);
        else
            list.push_back(item);
    }
    template <class L, class V>
    static void RemoveOrAdd(L* list, const V& item) {
        RemoveOrAdd(Required(list, "list"), item);
    }
    template <class L, class V, class P>
    static void RemoveOrAdd(L& list, const V& item, P match) {
        auto it = std::find_if(list.begin(), list.end(), match);
        if (it != list.end())
            list.erase(it);
        else
            list.push_back(item);
    }
    template <class L, class V, class P>
    static void RemoveOrAdd(L* list, const V& item, P match) {
        RemoveOrAdd(Required(list, "list"), item, std::move(match));
    }

    // ---- reshaping ----

    // Every element but the first (lazy).
    template <std::ranges::range R>
    static auto ButFirst(R&& source) {
        auto held = Hold(std::forward<R>(source));
        using T = Element<R>;
        return Sequence<T>([held]() -> typename Sequence<T>::Cursor {
            auto it =
                std::make_shared<decltype(std::ranges::begin(*held))>(std::ranges::begin(*held));
            bool first = true;
            // The source is advanced only when the next element is asked for.
            return [held, it, first]() mutable -> std::optional<T> {
                if (first) {
                    first = false;
                    if (*it == std::ranges::end(*held)) return std::nullopt;
                }
                ++*it;
                if (*it == std::ranges::end(*held)) return std::nullopt;
                return T(**it);
            };
        });
    }

    // Every element but the last (lazy, one pass, one element of look-ahead).
    template <std::ranges::range R>
    static auto ButLast(R&& source) {
        auto held = Hold(std::forward<R>(source));
        using T = Element<R>;
        return Sequence<T>([held]() -> typename Sequence<T>::Cursor {
            auto it =
                std::make_shared<decltype(std::ranges::begin(*held))>(std::ranges::begin(*held));
            std::optional<T> kept;
            return [held, it, kept]() mutable -> std::optional<T> {
                if (!kept) {
                    if (*it == std::ranges::end(*held)) return std::nullopt;
                    kept = **it;
                }
                ++*it;
                if (*it == std::ranges::end(*held)) return std::nullopt;
                T out = std::move(*kept);
                kept = **it;
                return out;
            };
        });
    }

    // [a, b, c] gives [b, c, a]; the source is copied at the call.
    template <std::ranges::range R>
    static auto RotateLeft(R&& source) {
        using T = Element<R>;
        auto copy = std::make_shared<std::vector<T>>(ToVector(source));
        return Sequence<T>([copy]() -> typename Sequence<T>::Cursor {
            std::size_t i = 0;
            return [copy, i]() mutable -> std::optional<T> {
                std::size_t n = copy->size();
                if (i >= n) return std::nullopt;
                return (*copy)[(++i) % n];
            };
        });
    }

    // [a, b, c] gives [c, a, b]; lazy: the first step copies the source and fails when it is empty.
    template <std::ranges::range R>
    static auto RotateRight(R&& source) {
        auto held = Hold(std::forward<R>(source));
        using T = Element<R>;
        return Sequence<T>([held]() -> typename Sequence<T>::Cursor {
            std::shared_ptr<std::vector<T>> copy;
            std::size_t i = 0;
            return [held, copy, i]() mutable -> std::optional<T> {
                if (!copy) {
                    copy = std::make_shared<std::vector<T>>(ToVector(*held));
                    if (copy->empty()) throw InvalidOperationError("Sequence contains no elements");
                }
                std::size_t n = copy->size();
                if (i >= n) return std::nullopt;
                std::size_t at = i == 0 ? n - 1 : i - 1;
                ++i;
                return (*copy)[at];
            };
        });
    }

    // The first half (rounded down): the source is counted at the call, then read lazily.
    template <std::ranges::range R>
    static auto TakeHalf(R&& source) {
        auto held = Hold(std::forward<R>(source));
        using T = Element<R>;
        std::size_t half = static_cast<std::size_t>(std::ranges::distance(*held)) / 2;
        return Sequence<T>([held, half]() -> typename Sequence<T>::Cursor {
            auto it =
                std::make_shared<decltype(std::ranges::begin(*held))>(std::ranges::begin(*held));
            std::size_t taken = 0;
            return [held, it, taken, half]() mutable -> std::optional<T> {
                if (taken >= half) return std::nullopt;
                if (taken > 0) ++*it;
                if (*it == std::ranges::end(*held)) return std::nullopt;
                ++taken;
                return T(**it);
            };
        });
    }

    // A missing source is an ArgumentNullError; a present one is held by reference, as above.
    template <std::ranges::range R>
    static auto ButFirst(const R* source) {
        return ButFirst(Required(source, "source"));
    }
    template <std::ranges::range R>
    static auto ButLast(const R* source) {
        return ButLast(Required(source, "source"));
    }
    template <std::ranges::range R>
    static auto RotateLeft(const R* source) {
        return RotateLeft(Required(source, "source"));
    }
    template <std::ranges::range R>
    static auto RotateRight(const R* source) {
        return RotateRight(Required(source, "source"));
    }
    template <std::ranges::range R>
    static auto TakeHalf(const R* source) {
        return TakeHalf(Required(source, "source"));
    }

    // ---- extremes ----

    // The element with the greatest key; of equal keys the earlier wins.
    template <std::ranges::range R, class F>
    requires std::invocable < F&, const Element<R>
    & > static Element<R> MaxBy(R&& source, F selector) {
        return ExtremeBy(
            source, selector, [](const auto& a, const auto& b) { return DefaultCompare(a, b); }, 1);
    }
    template <std::ranges::range R, class F, class C>
    requires std::invocable < F&, const Element<R>
    & > static Element<R> MaxBy(R&& source, F selector, C comparer) {
        return ExtremeBy(source, selector, comparer, 1);
    }
    // The element with the smallest key; of equal keys the earlier wins.
    template <std::ranges::range R, class F>
    static Element<R> MinBy(R&& source, F selector) {
        return ExtremeBy(
            source, selector, [](const auto& a, const auto& b) { return DefaultCompare(a, b); },
            -1);
    }
    template <std::ranges::range R, class F, class C>
    static Element<R> MinBy(R&& source, F selector, C comparer) {
        return ExtremeBy(source, selector, comparer, -1);
    }
    // The element with the greatest score by a left fold; of equal scores the later wins.
    template <std::ranges::range R, class F>
    static Element<R> MaxBy(R&& source, ScoreFunction<F> scored) {
        auto it = std::ranges::begin(source);
        auto end = std::ranges::end(source);
        if (it == end) throw InvalidOperationError("Sequence contains no elements");
        Element<R> best = *it;
        for (++it; it != end; ++it) {
            Element<R> next = *it;
            if (DefaultCompare(scored.score(best), scored.score(next)) <= 0) best = std::move(next);
        }
        return best;
    }

    // A missing source is an ArgumentNullError.
    template <std::ranges::range R, class... Rest>
    static auto MaxBy(const R* source, Rest... rest) {
        return MaxBy(Required(source, "source"), std::move(rest)...);
    }
    template <std::ranges::range R, class... Rest>
    static auto MinBy(const R* source, Rest... rest) {
        return MinBy(Required(source, "source"), std::move(rest)...);
    }

    // ---- random picks ----

    // An element at an index drawn from the engine's random source; an empty list is an error.
    template <class L>
    static const auto& GetRandom(const L& list) {
        int index = engine::Random::Range(0, SafeCount(list));
        if (index >= SafeCount(list))
            throw ArgumentOutOfRangeError("index",
                                          "Index was out of range. Must be non-negative "
                                          "and less than the size of the collection.");
        return list[static_cast<std::size_t>(index)];
    }

    // A uniform random sample of min(n, count) elements (reservoir sampling).
    template <std::ranges::range R>
    static std::vector<Element<R>> SampleRandom(R&& source, int sampleCount, IRandom& random) {
        if (sampleCount < 0)
            throw ArgumentOutOfRangeError("sampleCount", "Sample count must not be negative.");
        std::vector<Element<R>> result;
        long long i = 0;
        for (auto&& v : source) {
            ++i;
            if (i <= sampleCount) {
                result.push_back(v);
            } else {
                // i is below 2^31 for any list that fits in memory.
                int j = random.Next(static_cast<int>(std::min<long long>(i, INT32_MAX)));
                if (j < sampleCount) result[static_cast<std::size_t>(j)] = v;
            }
        }
        return result;
    }
    template <std::ranges::range R>
    static std::vector<Element<R>> SampleRandom(R&& source, int sampleCount) {
        return SampleRandom(std::forward<R>(source), sampleCount, ExRandom::GlobalRandom());
    }
    template <std::ranges::range R>
    static std::vector<std::ranges::range_value_t<R>> SampleRandom(const R* source, int sampleCount,
                                                                   IRandom& random) {
        if (!source) throw ArgumentNullError("source");
        return SampleRandom(*source, sampleCount, random);
    }
    template <std::ranges::range R>
    static std::vector<std::ranges::range_value_t<R>> SampleRandom(const R* source,
                                                                   int sampleCount) {
        return SampleRandom(source, sampleCount, ExRandom::GlobalRandom());
    }

    template <std::ranges::range R>
    static Element<R> RandomItem(R&& source, IRandom& random) {
        auto sample = SampleRandom(std::forward<R>(source), 1, random);
        if (sample.empty()) throw InvalidOperationError("Sequence contains no elements");
        return sample.front();
    }
    template <std::ranges::range R>
    static Element<R> RandomItem(R&& source) {
        return RandomItem(std::forward<R>(source), ExRandom::GlobalRandom());
    }

    // Fisher-Yates (Durstenfeld) in place.
    template <std::ranges::random_access_range L>
    static void Shuffle(L& list, IRandom& random) {
        int m = SafeCount(list);
        while (m > 1) {
            int k = random.Next(0, m);
            --m;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(m)]);
        }
    }
    template <std::ranges::random_access_range L>
    static void Shuffle(L* list, IRandom& random) {
        Shuffle(Required(list, "list"), random);
    }
    // With ExRandom::GlobalRandom.
    template <std::ranges::random_access_range L>
    static void Shuffle(L& list) {
        Shuffle(list, ExRandom::GlobalRandom());
    }
    // Nothing for a missing list; else with ExRandom::GlobalRandom.
    template <std::ranges::random_access_range L>
    static void Shuffle(L* list) {
        if (list) Shuffle(*list, ExRandom::GlobalRandom());
    }
    // The plain-list form: nothing for a missing list; the engine's random source, unbiased.
    template <class T>
    static void Shuffle(std::vector<T>* list) {
        if (!list) return;
        for (std::size_t m = list->size(); m > 1; --m) {
            int k = engine::Random::Range(0, static_cast<int>(m));
            std::swap((*list)[static_cast<std::size_t>(k)], (*list)[m - 1]);
        }
    }

    // ---- binary search ----

    // The index of an element whose sub-element compares equal to the value, or the complement
    // of the insertion point; the source must be sorted by the sub-element.
    template <std::ranges::range R, class V, class F>
    static int BinarySearch(const R& source, const V& value, F getSubElement) {
        return BinarySearch(source, value, getSubElement, 0, SafeCount(source), nullptr);
    }
    template <std::ranges::range R, class V, class F, class C>
    static int BinarySearch(const R& source, const V& value, F getSubElement, C comparer) {
        return BinarySearch(source, value, getSubElement, 0, SafeCount(source), comparer);
    }
    template <std::ranges::range R, class V, class F>
    static int BinarySearch(const R& source, const V& value, F getSubElement, int index,
                            int length) {
        return BinarySearch(source, value, getSubElement, index, length, nullptr);
    }
    // A null comparer means the default ordering.
    template <std::ranges::range R, class V, class F, class C>
    static int BinarySearch(const R& source, const V& value, F getSubElement, int index, int length,
                            C comparer) {
        if (index < 0)
            throw ArgumentOutOfRangeError("index", "index is less than the lower bound of array.");
        if (length < 0) throw ArgumentOutOfRangeError("length", "Value has to be >= 0.");
        if (SafeCount(source) - length < index)
            throw ArgumentError("index and length do not specify a valid range in array.");
        int lo = index, hi = index + length - 1;
        while (lo <= hi) {
            int mid = lo + ((hi - lo) >> 1);
            const auto& element = *std::next(std::ranges::begin(source), mid);
            int c = 0;
            if (IsMissing(comparer))
                c = DefaultCompare<V>(getSubElement(element), value);
            else if constexpr (!std::is_null_pointer_v<C>)
                c = comparer(getSubElement(element), value);
            if (c == 0) return mid;
            if (c > 0)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return ~lo;
    }
    template <std::ranges::range R, class V, class F, class... Rest>
    static int BinarySearch(const R* source, const V& value, F getSubElement, Rest... rest) {
        return BinarySearch(Required(source, "source"), value, getSubElement, rest...);
    }

    // ---- text ----

    // "[1, 2, 3]"; nested lists are written the same way; a missing list is "null".
    template <std::ranges::range R>
    requires(!std::is_convertible_v<const R&, std::string_view>) static std::string
        ListToString(const R& list) {
        std::vector<std::pair<std::string, bool>> items;  // text, missing
        for (const auto& v : list) items.emplace_back(ListToString(v), IsNullElement(v));
        std::string out = "[";
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out += ", ";
            // A missing element reads as nothing alone and as "null" among others.
            if (items[i].second)
                out += items.size() > 1 ? "null" : "";
            else
                out += items[i].first;
        }
        return out + "]";
    }
    template <std::ranges::range R>
    requires(!std::is_convertible_v<const R&, std::string_view>) static std::string
        ListToString(const R* list) {
        return list ? ListToString(*list) : "null";
    }
    // A text unchanged, a list as above, anything else as its own text.
    template <class T>
    requires(!std::ranges::range<T> ||
             std::is_convertible_v<const T&, std::string_view>) static std::string
        ListToString(const T& value) {
        if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<const T&, std::string_view>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::ranges::range<Pointee>)
                return value ? ListToString(*value) : std::string("null");
            else
                return TextOf(value);
        } else {
            return TextOf(value);
        }
    }

private:
    template <class R>
    static std::vector<Element<R>> ToVector(R&& source) {
        std::vector<Element<R>> out;
        for (auto&& v : source) out.push_back(v);
        return out;
    }

    // Refers to an lvalue source, owns an rvalue one.
    template <class R>
    static auto Hold(R&& source) {
        using U = std::remove_reference_t<R>;
        if constexpr (std::is_lvalue_reference_v<R>)
            return std::shared_ptr<U>(std::shared_ptr<void>(), &source);
        else
            return std::make_shared<U>(std::move(source));
    }

    template <class T>
    static T& Required(T* p, const char* name) {
        if (!p) throw ArgumentNullError(name);
        return *p;
    }

    // A comparer given as nullptr, a null function pointer or an empty std::function.
    template <class C>
    static bool IsMissing(const C& comparer) {
        if constexpr (std::is_null_pointer_v<C>)
            return true;
        else if constexpr (std::is_pointer_v<C> || IsStdFunction<C>::value)
            return !comparer;
        else
            return false;
    }
    template <class C>
    struct IsStdFunction : std::false_type {};
    template <class Signature>
    struct IsStdFunction<std::function<Signature>> : std::true_type {};

    template <class T>
    static bool IsNullElement(const T& v) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
            return v == nullptr;
        else if constexpr (detail::IsOptional<T>::value)
            return !v.has_value();
        else
            return false;
    }

    template <class R, class F, class C>
    static Element<R> ExtremeBy(R& source, F& selector, C comparer, int sign) {
        auto it = std::ranges::begin(source);
        auto end = std::ranges::end(source);
        if (it == end) throw InvalidOperationError("Sequence was empty");
        Element<R> best = *it;
        auto bestKey = selector(best);
        for (++it; it != end; ++it) {
            Element<R> next = *it;
            auto key = selector(next);
            int c = comparer(key, bestKey);
            if (sign > 0 ? c > 0 : c < 0) {
                best = std::move(next);
                bestKey = std::move(key);
            }
        }
        return best;
    }
};

}  // namespace Vornex
