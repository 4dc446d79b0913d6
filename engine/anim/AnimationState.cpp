#include "engine/anim/AnimationState.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
constexpr int kMaxTracks = 64;
}

float TrackEntry::AnimationTime() const {
    const double d = animation_->duration;
    if (d <= 0) return 0;
    if (loop_) return static_cast<float>(std::fmod(trackTime_, d));
    return static_cast<float>(std::min(trackTime_, d));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("an animation state needs skeleton data");
}

void AnimationState::Ensure(int track) {
    if (track < 0 || track >= kMaxTracks)
        throw std::out_of_range("track index " + std::to_string(track) + " is out of range");
    tracks_.Grow(static_cast<std::size_t>(track) + 1);
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* anim = data_->FindAnimation(name);
    if (!anim)
        throw std::invalid_argument("animation '" + std::string(name) +
                                    "' not found in skeleton '" + data_->name + "'");
    auto entry = std::make_shared<TrackEntry>();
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
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track]) return;
    EndEntry(tracks_[track]);
    tracks_[track] = nullptr;
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track];
}

double AnimationState::Play(const std::shared_ptr<TrackEntry>& entry, double dt) {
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
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        auto entry = tracks_[i];
        if (!entry) continue;
        double left = Play(entry, static_cast<double>(dt) * timeScale_ * entry->timeScale_);
        // Queued entries take over with the time left over, so their events stay exact.
        for (int hops = 0; left >= 0 && hops < 256 && tracks_[i] && tracks_[i] != entry; ++hops) {
            entry = tracks_[i];
            left = Play(entry, left);
        }
    }
    Drain();
}

void AnimationState::Drain() {
    if (draining_ || queue_.empty()) return;
    draining_ = true;
    struct Reset {
        AnimationState* self;
        ~Reset() {  // also when a handler throws, so later updates still report
            self->queue_.clear();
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
