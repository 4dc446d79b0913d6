#include "engine/sdl/FramePainter.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define TARVIK_X86 1
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// Below this many queued pixels, waking the helpers costs more than it saves.
constexpr std::int64_t kParallelPixels = 1 << 15;
// Rows drawn together by one thread: a few of them stay in its cache.
constexpr int kBandRows = 32;

// A solid colour over ARGB rows: colour = src * a + dst * (1 - a), alpha = a + dstA * (1 - a),
// each channel rounded to the nearest; two channels ride in each 32-bit lane.
std::uint32_t FillPixel(std::uint32_t d, std::uint32_t ia, std::uint32_t srb, std::uint32_t sag) {
    std::uint32_t rb = (d & 0x00ff00ffu) * ia + srb + 0x00800080u;
    std::uint32_t ag = ((d >> 8) & 0x00ff00ffu) * ia + sag + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// The colour's share of each channel, plus the rounding, as 16-bit lanes of a pixel.
short FillLane(std::uint32_t src, std::uint32_t a, int shift) {
    return static_cast<short>(((src >> shift) & 0xff) * a + 128);
}

#if defined(TARVIK_X86)
// Eight pixels at a time where the processor has the wider lanes.
__attribute__((target("avx2"))) int FillRowWide(std::uint32_t* row, int n, std::uint32_t src,
                                                std::uint32_t a) {
    const short b = FillLane(src, a, 0), g = FillLane(src, a, 8), r = FillLane(src, a, 16),
                al = FillLane(src, a, 24);
    const __m256i add = _mm256_setr_epi16(b, g, r, al, b, g, r, al, b, g, r, al, b, g, r, al);
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - a));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), add);
        __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), add);
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool HasWideLanes() {
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}
#endif

void FillRow(std::uint32_t* row, int n, std::uint32_t rgb, std::uint32_t a) {
    if (a == 255) {
        std::fill_n(row, n, rgb | 0xff000000u);
        return;
    }
    const std::uint32_t src = rgb | 0xff000000u, ia = 255 - a;
    const std::uint32_t srb = (src & 0x00ff00ffu) * a, sag = ((src >> 8) & 0x00ff00ffu) * a;
    int i = 0;
#if defined(TARVIK_X86)
    if (HasWideLanes()) i = FillRowWide(row, n, src, a);
    // Four pixels at a time, a channel to each 16-bit lane: the same sums, rounded alike.
    const short b = FillLane(src, a, 0), g = FillLane(src, a, 8), r = FillLane(src, a, 16),
                al = FillLane(src, a, 24);
    const __m128i add = _mm_setr_epi16(b, g, r, al, b, g, r, al);
    const __m128i keep = _mm_set1_epi16(static_cast<short>(ia));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), add);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), add);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) row[i] = FillPixel(row[i], ia, srb, sag);
}

// A texture's pixel over the frame's at full alpha mod: each channel s * a / 256 + d * (255 -
// a) / 256, rounded down, the picture's alpha counting as 255 in the sum; opaque pixels are
// copied and clear ones leave the frame alone.
std::uint32_t OverPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    const std::uint32_t sv = s | 0xff000000u;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = (sv >> shift) & 0xff, dc = (d >> shift) & 0xff;
        out |= ((sc * a >> 8) + (dc * (255 - a) >> 8)) << shift;
    }
    return out;
}

// With an alpha mod: the picture's alpha scaled, its colour premultiplied, then colour = src +
// dst * (1 - a) in every channel, each product divided by 255 and rounded down.
std::uint32_t OverPixelModulated(std::uint32_t s, std::uint32_t d, std::uint32_t mod) {
    const std::uint32_t a = (s >> 24) * mod / 255, ia = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t sc = (s >> shift) & 0xff;
        if (a < 255) sc = sc * a / 255;
        out |= (sc + ia * ((d >> shift) & 0xff) / 255) << shift;
    }
    return out | ((a + ia * (d >> 24) / 255) << 24);
}

#if defined(TARVIK_X86)
// OverPixel on four pixels at once, a channel to each 16-bit lane.
inline void Over4(std::uint32_t* at, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i sa = _mm_and_si128(s, alphaBits);
    const __m128i clear = _mm_cmpeq_epi32(sa, zero);
    // A glyph run is mostly clear, its strokes' insides opaque.
    if (_mm_movemask_epi8(clear) == 0xffff) return;
    const __m128i opaque = _mm_cmpeq_epi32(sa, alphaBits);
    if (_mm_movemask_epi8(opaque) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), s);
        return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i full = _mm_set1_epi16(255);
    const __m128i sv = _mm_or_si128(s, alphaBits);
    // Each pixel's alpha into its four lanes.
    auto spread = [](__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff); };
    auto half = [&](__m128i sc, __m128i a, __m128i dc) {
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sc, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(dc, _mm_sub_epi16(full, a)), 8));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(sv, zero), spread(_mm_unpacklo_epi8(s, zero)),
                            _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(sv, zero), spread(_mm_unpackhi_epi8(s, zero)),
                            _mm_unpackhi_epi8(d, zero));
    __m128i out = _mm_packus_epi16(lo, hi);
    out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), out);
}
#endif

}  // namespace

void FramePainter::BlendRow(std::uint32_t* row, const std::uint32_t* src, int n,
                            std::uint8_t alphaMod, bool exact) {
    if (alphaMod == 0) return;
    int i = 0;
    if (alphaMod != 255) {
        for (; i < n; ++i) row[i] = OverPixelModulated(src[i], row[i], alphaMod);
        return;
    }
    if (exact) {
        // Opaque pixels are copied and clear ones leave the frame alone, as the sums would.
        for (; i < n; ++i) {
            const std::uint32_t a = src[i] >> 24;
            if (a == 255)
                row[i] = src[i];
            else if (a)
                row[i] = OverPixelModulated(src[i], row[i], 255);
        }
        return;
    }
#if defined(TARVIK_X86)
    for (; i + 4 <= n; i += 4)
        Over4(row + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
#endif
    for (; i < n; ++i) row[i] = OverPixel(src[i], row[i]);
}

void FramePainter::BlendRow(std::uint32_t* row, const std::uint8_t* coverage, std::uint32_t rgb,
                            int n, std::uint8_t alphaMod) {
    if (alphaMod == 0) return;
    int i = 0;
    if (alphaMod != 255) {
        for (; i < n; ++i)
            row[i] = OverPixelModulated(std::uint32_t{coverage[i]} << 24 | rgb, row[i], alphaMod);
        return;
    }
#if defined(TARVIK_X86)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set1_epi32(static_cast<int>(rgb));
    // Sixteen coverage bytes at a time, most of them clear; each four spread to pixels.
    for (; i + 16 <= n; i += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(c, zero)) == 0xffff) continue;
        const __m128i c8[2] = {_mm_unpacklo_epi8(c, zero), _mm_unpackhi_epi8(c, zero)};
        for (int k = 0; k < 4; ++k) {
            const __m128i wide =
                k % 2 ? _mm_unpackhi_epi16(c8[k / 2], zero) : _mm_unpacklo_epi16(c8[k / 2], zero);
            Over4(row + i + k * 4, _mm_or_si128(_mm_slli_epi32(wide, 24), colour));
        }
    }
    for (; i + 4 <= n; i += 4) {
        int four;
        std::memcpy(&four, coverage + i, 4);
        if (!four) continue;
        const __m128i c =
            _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
        Over4(row + i, _mm_or_si128(_mm_slli_epi32(c, 24), colour));
    }
#endif
    for (; i < n; ++i) row[i] = OverPixel(std::uint32_t{coverage[i]} << 24 | rgb, row[i]);
}

// Threads that wait for a job of bands, take bands one at a time until none is left, and wait
// again; the caller takes bands too, so a helper that wakes late costs nothing but its share.
class FramePainter::Bands {
public:
    explicit Bands(int helpers) {
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~Bands() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    int Helpers() const { return static_cast<int>(threads_.size()); }

    template <class Job>
    void Run(int count, const Job& job) {
        const Task task = [](const void* j, int band) { (*static_cast<const Job*>(j))(band); };
        {
            std::unique_lock lock(mutex_);
            // A helper still leaving the last job must not take a band of this one.
            idle_.wait(lock, [&] { return busy_ == 0; });
            task_ = task;
            job_ = &job;
            count_ = count;
            next_.store(0, std::memory_order_relaxed);
            ++generation_;
        }
        wake_.notify_all();
        TakeBands(task, &job, count);
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return busy_ == 0; });
    }

private:
    using Task = void (*)(const void*, int);

    void TakeBands(Task task, const void* job, int count) {
        for (int band; (band = next_.fetch_add(1, std::memory_order_relaxed)) < count;)
            task(job, band);
    }

    void Work() {
        std::uint64_t seen = 0;
        for (;;) {
            Task task;
            const void* job;
            int count;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
                seen = generation_;
                task = task_;
                job = job_;
                count = count_;
                ++busy_;
            }
            TakeBands(task, job, count);
            {
                std::lock_guard lock(mutex_);
                --busy_;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<std::thread> threads_;
    std::uint64_t generation_ = 0;
    Task task_ = nullptr;
    const void* job_ = nullptr;
    int count_ = 0;
    int busy_ = 0;
    bool stop_ = false;
    std::atomic<int> next_{0};
};

FramePainter::FramePainter(int helpers) {
    if (helpers < 0) {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        helpers = std::clamp(cores - 1, 0, 3);
    }
    if (helpers > 0) bands_ = std::make_unique<Bands>(helpers);
}

FramePainter::~FramePainter() = default;

int FramePainter::Helpers() const {
    return bands_ ? bands_->Helpers() : 0;
}

namespace {
bool Clip(FramePainter::Area& a, const FramePainter::Area& clip) {
    const int x0 = std::max(a.x, clip.x), y0 = std::max(a.y, clip.y);
    const int x1 = std::min(a.x + a.w, clip.x + clip.w), y1 = std::min(a.y + a.h, clip.y + clip.h);
    a = {x0, y0, x1 - x0, y1 - y0};
    return a.w > 0 && a.h > 0;
}
}  // namespace

void FramePainter::Fill(Area to, const Area& clip, std::uint32_t rgb, std::uint8_t alpha) {
    if (alpha == 0 || !Clip(to, clip)) return;
    ops_.push_back({to, nullptr, nullptr, 0, rgb & 0xffffffu, alpha});
    queuedPixels_ += static_cast<std::int64_t>(to.w) * to.h;
}

void FramePainter::Blend(const Picture& picture, int x, int y, const Area& clip,
                         std::uint8_t alphaMod) {
    Area to{x, y, picture.w, picture.h};
    if ((!picture.argb && !picture.coverage) || alphaMod == 0 || !Clip(to, clip)) return;
    const std::size_t first =
        static_cast<std::size_t>(to.y - y) * static_cast<std::size_t>(picture.w) + (to.x - x);
    Op op{to, nullptr, nullptr, picture.w, picture.rgb & 0xffffffu, alphaMod, picture.exact};
    if (picture.argb)
        op.argb = picture.argb + first;
    else
        op.coverage = picture.coverage + first;
    ops_.push_back(op);
    queuedPixels_ += static_cast<std::int64_t>(to.w) * to.h;
}

void FramePainter::DrawRows(const Frame& frame, int y0, int y1) const {
    for (const Op& op : ops_) {
        // Within the frame whatever the clip said.
        const int x0 = std::max(op.to.x, 0), x1 = std::min(op.to.x + op.to.w, frame.width);
        const int top = std::max({y0, op.to.y, 0}), bottom = std::min(y1, op.to.y + op.to.h);
        const int n = x1 - x0;
        if (n <= 0) continue;
        for (int y = top; y < bottom; ++y) {
            std::uint32_t* row = frame.pixels + static_cast<std::size_t>(y) * frame.pitch + x0;
            const std::size_t at =
                static_cast<std::size_t>(y - op.to.y) * op.srcPitch + (x0 - op.to.x);
            if (op.argb)
                BlendRow(row, op.argb + at, n, op.alpha, op.exact);
            else if (op.coverage)
                BlendRow(row, op.coverage + at, op.rgb, n, op.alpha);
            else
                FillRow(row, n, op.rgb, op.alpha);
        }
    }
}

void FramePainter::Draw(const Frame& frame) {
    if (ops_.empty()) return;
    if (!bands_ || queuedPixels_ < kParallelPixels) {
        // Still a band at a time: the rows stay in the cache while every layer blends over them.
        for (int y = 0; y < frame.height; y += kBandRows)
            DrawRows(frame, y, std::min(frame.height, y + kBandRows));
    } else {
        // A few bands a thread: one that starts late leaves its share to the others.
        const int count = std::min(frame.height, (bands_->Helpers() + 1) * 4);
        const int rows = (frame.height + count - 1) / count;
        bands_->Run(count, [&](int band) {
            DrawRows(frame, band * rows, std::min(frame.height, (band + 1) * rows));
        });
    }
    ops_.clear();
    queuedPixels_ = 0;
}

}  // namespace engine
