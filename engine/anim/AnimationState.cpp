#include "engine/anim/AnimationState.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/ObjectHeap.h"

namespace engine {

float TrackEntry::AnimationTime() const {
    const double d = animation_->duration;
    if (d <= 0) return 0;
    if (loop_) return static_cast<float>(std::fmod(trackTime_, d));
    return static_cast<float>(std::min(trackTime_, d));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      spare_(std::allocate_shared<TrackEntry>(ObjectHeapAllocator<TrackEntry>())) {
    // The spare is made with the state, beside its owner: with the entry played first, the
    // two take turns for as long as nobody else keeps one, on pages the frame reads anyway.
    if (!data_) throw std::invalid_argument("an animation state needs skeleton data");
}

void AnimationState::Ensure(int track) {
    if (track < 0 || track >= kMaxTracks)
        throw std::out_of_range("track index " + std::to_string(track) + " is out of range");
    if (track < trackCount_) return;
    if (track > 0) tracks_.more.resize(static_cast<std::size_t>(track));
    trackCount_ = static_cast<std::uint8_t>(track + 1);
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* anim = data_->FindAnimation(name);
    if (!anim)
        throw std::invalid_argument("animation '" + std::string(name) +
                                    "' not found in skeleton '" + data_->name + "'");
    // An ended entry that nobody else held is taken again: a figure's entries stay where they
    // were first made, beside it, instead of wherever the heap has room at each change.
    std::shared_ptr<TrackEntry> entry = std::move(spare_);
    if (entry)
        *entry = TrackEntry();
    else
        entry = std::allocate_shared<TrackEntry>(ObjectHeapAllocator<TrackEntry>());
    entry->animation_ = anim;
    entry->data_ = data_;
    entry->track_ = track;
    entry->loop_ = loop;
    return entry;
}

void AnimationState::StartEntry(const std::shared_ptr<TrackEntry>& entry) {
    entry->started_ = true;
    queue_.push_back({Pending::kStart, entry});
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (entry->ended_) return;
    entry->ended_ = true;
    if (entry->started_) queue_.push_back({Pending::kEnd, entry});
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name,
                                                         bool loop) {
    Ensure(track);
    auto entry = Make(track, name, loop);
    if (auto& old = tracks_[track]) EndEntry(old);  // anything queued after it is dropped
    tracks_[track] = entry;
    StartEntry(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name,
                                                         bool loop, float delay) {
    Ensure(track);
    auto entry = Make(track, name, loop);
    TrackEntry* last = tracks_[track].get();
    if (!last) {
        entry->trackTime_ = -std::max(0.0, static_cast<double>(delay));
        tracks_[track] = entry;
        return entry;
    }
    while (last->next_) last = last->next_.get();
    double d = delay;
    if (d <= 0) d = std::max(0.0, static_cast<double>(last->animation_->duration) + d);
    entry->delay_ = d;
    last->next_ = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= trackCount_ || !tracks_[track]) return;
    EndEntry(tracks_[track]);
    tracks_[track] = nullptr;
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount_; ++i) ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= trackCount_) return nullptr;
    return tracks_[track];
}

double AnimationState::Play(const std::shared_ptr<TrackEntry>& entry, double dt) {
    // entry may be the track's own pointer: it names the successor once handed over below.
    TrackEntry& e = *entry;
    if (!e.started_) {
        if (e.trackTime_ + dt < 0) {
            e.trackTime_ += dt;
            return -1;
        }
        dt += e.trackTime_;
        e.trackTime_ = 0;
        StartEntry(entry);
    }
    const double prev = e.trackTime_;
    const double next = prev + dt;
    const double handover = e.next_ ? e.next_->delay_ : std::numeric_limits<double>::infinity();
    const double hi = std::min(next, std::max(handover, prev));
    const double lo = e.applied_ ? prev : -1.0;
    e.applied_ = true;
    const auto& anim = *e.animation_;
    const double d = anim.duration;
    auto fireEvents = [&](double base) {
        for (const auto& ev : anim.events) {
            double o = base + ev.time;
            if (o > lo && o <= hi) queue_.push_back({Pending::kEvent, entry, &ev.data});
        }
    };
    auto complete = [&] {
        ++e.completedLoops_;
        queue_.push_back({Pending::kComplete, entry});
    };
    if (d <= 0) {
        if (lo < 0) {
            fireEvents(0);
            complete();  // nothing to play: completes once, looping or not
        }
    } else if (!e.loop_) {
        fireEvents(0);
        if (lo < d && hi >= d) complete();
    } else {
        for (double k = std::floor(std::max(lo, 0.0) / d); k * d <= hi; k += 1) {
            fireEvents(k * d);
            double c = k * d + d;
            if (c > lo && c <= hi) complete();
        }
    }
    e.trackTime_ = hi;
    if (hi >= handover) {
        auto successor = e.next_;
        EndEntry(entry);
        tracks_[e.track_] = successor;
        return next - hi;
    }
    return -1;
}

void AnimationState::Update(float dt) {
    // The first track apart: reaching it through the index would load the other tracks' list.
    if (trackCount_ > 0) PlayTrack(tracks_.first, dt);
    for (std::size_t i = 1; i < trackCount_; ++i) PlayTrack(tracks_.more[i - 1], dt);
    Drain();
}

void AnimationState::PlayTrack(std::shared_ptr<TrackEntry>& track, float dt) {
    if (!track) return;
    // Played through the track's own pointer, so a frame takes no count on the entry: one
    // handed over stays queued for its end until Drain, and its address names it till then.
    const TrackEntry* played = track.get();
    double left = Play(track, static_cast<double>(dt) * timeScale_ * played->timeScale_);
    // Queued entries take over with the time left over, so their events stay exact.
    for (int hops = 0; left >= 0 && hops < 256 && track && track.get() != played; ++hops) {
        played = track.get();
        left = Play(track, left);
    }
}

void AnimationState::Drain() {
    if (draining_ || queue_.empty()) return;
    draining_ = true;
    struct Reset {
        AnimationState* self;
        ~Reset() {  // also when a handler throws, so later updates still report
            std::shared_ptr<TrackEntry> ended;
            for (auto& p : self->queue_)
                if (p.kind == Pending::kEnd) ended = p.entry;
            self->queue_.clear();
            if (ended && ended.use_count() == 1 && !self->spare_) self->spare_ = std::move(ended);
            self->draining_ = false;
        }
    } reset{this};
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        Pending p = queue_[i];  // handlers may queue more
        TrackEntry& e = *p.entry;
        switch (p.kind) {
            case Pending::kStart:
                e.Start(e);
                Start(e);
                break;
            case Pending::kEvent:
                e.Event(e, *p.event);
                Event(e, *p.event);
                break;
            case Pending::kComplete:
                e.Complete(e);
                Complete(e);
                break;
            case Pending::kEnd:
                e.End(e);
                End(e);
                break;
        }
    }
}

}  // namespace engine
