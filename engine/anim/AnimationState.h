// Tracks of skeleton animations: set, queue and clear them; start, event, complete and end
// callbacks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class TrackEntry;

// Callback lists; handlers are called in the order they were added.
template <class... Args>
class SkeletonSignal {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler h) {
        handlers_.push_back({++next_, std::make_shared<const Handler>(std::move(h))});
        return next_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](auto& p) { return p.first == id; });
    }
    void Clear() { handlers_.clear(); }
    void operator()(Args... args) const {
        const std::size_t n = handlers_.size();
        if (n == 0) return;
        // Called from a snapshot of the list: a handler may add or remove handlers, or rebuild
        // the state that owns this list, while the list fires. The snapshot holds the handlers
        // by count, so a fire copies no handler; a few of them need no list made for it.
        if (n <= kInPlace) {
            std::array<std::shared_ptr<const Handler>, kInPlace> held;
            for (std::size_t i = 0; i < n; ++i) held[i] = handlers_[i].second;
            for (std::size_t i = 0; i < n; ++i) (*held[i])(args...);
            return;
        }
        std::vector<std::shared_ptr<const Handler>> held;
        held.reserve(n);
        for (auto& [id, h] : handlers_) held.push_back(h);
        for (auto& h : held) (*h)(args...);
    }

private:
    static constexpr std::size_t kInPlace = 4;
    std::vector<std::pair<int, std::shared_ptr<const Handler>>> handlers_;
    int next_ = 0;
};

// One animation on a track; kept alive by whoever holds it (an entry nobody else holds once
// it has ended is made anew in place by its state).
// Aligned so that what an update reads lies in one cache line.
class alignas(64) TrackEntry {
public:
    const SkeletonAnimationData& Animation() const { return *animation_; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Seconds played on the track (scaled), and the time inside the animation.
    float TrackTime() const { return static_cast<float>(trackTime_); }
    float AnimationTime() const;
    // For queued entries: seconds after the previous entry began at which this one starts.
    float Delay() const { return static_cast<float>(delay_); }
    bool IsComplete() const { return completedLoops_ > 0; }

private:
    friend class AnimationState;
    // What every update reads comes first, in the entry's first cache line; the signals after.
    const SkeletonAnimationData* animation_ = nullptr;
    double trackTime_ = 0;
    double delay_ = 0;
    std::shared_ptr<TrackEntry> next_;
    float timeScale_ = 1;
    int track_ = 0;
    int completedLoops_ = 0;
    bool loop_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool applied_ = false;                      // events at time 0 fire on the first update
    std::shared_ptr<const SkeletonData> data_;  // keeps the animation alive

public:
    SkeletonSignal<TrackEntry&> Start, Complete, End;
    SkeletonSignal<TrackEntry&, const EventData&> Event;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Replaces the track's animation (and anything queued on it). Throws for unknown names.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry: delay <= 0 starts when that entry completes
    // (plus delay); a positive delay counts from that entry's start. An empty track plays
    // it after the delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                             float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return trackCount_; }

    // Advances every track; callbacks fire here, in time order, each at the update whose
    // interval contains its time. Entry changes made by other calls report here too.
    void Update(float dt);
    // True while callbacks fire: the state must not be replaced until they return.
    bool Draining() const { return draining_; }
    static constexpr int kMaxTracks = 64;
    // How many of the state's first bytes an update that fires nothing reads.
    static constexpr std::size_t kStepBytes = 40;
    // Starts loading the first track's entry, which the next Update reads.
    void Prefetch() const {
        if (trackCount_ > 0) __builtin_prefetch(tracks_.first.get());
    }

private:
    struct Pending {
        enum Kind { kStart, kEvent, kComplete, kEnd } kind;
        std::shared_ptr<TrackEntry> entry;
        const EventData* event = nullptr;
    };
    std::shared_ptr<TrackEntry> Make(int track, std::string_view name, bool loop);
    void Ensure(int track);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void StartEntry(const std::shared_ptr<TrackEntry>& entry);
    // Plays an entry from its current time for dt seconds; returns the seconds left over
    // when it hands over to its queued successor, or a negative number.
    double Play(const std::shared_ptr<TrackEntry>& entry, double dt);
    void PlayTrack(std::shared_ptr<TrackEntry>& track, float dt);
    void Drain();

    // Most states play one track: it lives in place, further tracks on the heap.
    struct Tracks {
        std::shared_ptr<TrackEntry>& operator[](std::size_t i) {
            return i == 0 ? first : more[i - 1];
        }
        const std::shared_ptr<TrackEntry>& operator[](std::size_t i) const {
            return i == 0 ? first : more[i - 1];
        }
        std::shared_ptr<TrackEntry> first;
        std::vector<std::shared_ptr<TrackEntry>> more;
    };

    // What every update reads comes first and fits in kStepBytes: an owner that keeps the
    // state in place has it in one cache line with its own per-frame fields. The callback
    // lists come last: an update that fires nothing never reads them.
    std::vector<Pending> queue_;
    float timeScale_ = 1;
    bool draining_ = false;
    std::uint8_t trackCount_ = 0;  // at most kMaxTracks
    Tracks tracks_;                // through the first track's pointer
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<TrackEntry> spare_;  // ended, held by nobody else: the next one made

public:
    SkeletonSignal<TrackEntry&> Start, Complete, End;
    SkeletonSignal<TrackEntry&, const EventData&> Event;
};

}  // namespace engine
