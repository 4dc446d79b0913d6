/*
 * Draws a tweened show while a draw movie plays, driven by the VideoPlayer on the same node.
 * Update watches the player's url, clock and playing flag; a new movie or a rewind leads to Begin,
 * which stops the old show, resets the images and builds one sequence for the opening or a reveal.
 * Stop hides everything again, whether the player has halted, the component is disabled or the
 * next show is about to begin. The images are found by name, and a scene that lacks one loses that
 * part while the rest still plays.
 */
#include "game/gacha/result/GachaMovieStandIn.h"

#include <array>
#include <cmath>

#include "engine/render/VideoPlayer.h"
#include "engine/ui/RectTransform.h"
#include "game/gacha/result/GachaStateProcessor.h"

namespace Tarvik {

namespace {

using engine::Color;
using engine::Ease;
using engine::Image;
using engine::Ref;

constexpr Color kSilver{0.86f, 0.89f, 0.95f, 1};
constexpr Color kGold{1.0f, 0.82f, 0.25f, 1};
constexpr std::array<Color, 6> kRainbow{{{1.0f, 0.45f, 0.5f, 1},
                                         {1.0f, 0.75f, 0.3f, 1},
                                         {0.95f, 1.0f, 0.4f, 1},
                                         {0.45f, 1.0f, 0.6f, 1},
                                         {0.45f, 0.75f, 1.0f, 1},
                                         {0.8f, 0.5f, 1.0f, 1}}};
// Where the sparkles burst to, around the centre.
constexpr std::array<engine::Vector2, 6> kSparkleEnds{
    {{-330, 170}, {300, 200}, {-260, -150}, {350, -120}, {-60, 250}, {90, -230}}};

// Gives the first node of that name, or an empty Ref if there is none, which the helpers below
// accept and skip.
Ref<Image> FindImage(engine::Node& root, std::string_view name) {
    for (engine::Node* n : root.Descendants(false))
        if (n->Name() == name) return Ref<Image>(n->GetComponent<Image>());
    return {};
}

// Alpha and tint are written separately, each keeping what the other set, so a Fade and a TintTo
// can run on one image at the same time.
void SetAlpha(const Ref<Image>& image, float alpha) {
    if (Image* i = image.Get()) {
        Color c = i->GetColor();
        c.a = alpha;
        i->SetColor(c);
    }
}

void SetTint(const Ref<Image>& image, Color tint) {
    if (Image* i = image.Get()) i->SetColor({tint.r, tint.g, tint.b, i->GetColor().a});
}

engine::RectTransform* RectOf(const Ref<Image>& image) {
    Image* i = image.Get();
    return i ? i->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
}

void Place(const Ref<Image>& image, engine::Vector2 at, float scale) {
    if (auto* rect = RectOf(image)) rect->SetAnchoredPosition(at);
    if (Image* i = image.Get()) i->GetNode()->SetLocalScale({scale, scale, 1});
}

// The tween captures the Ref and not the Image, so each step checks that the image still exists;
// ScaleTo, MoveTo and TintTo do the same.
std::shared_ptr<engine::Tween> Fade(const Ref<Image>& image, float to, float seconds,
                                    Ease ease = Ease::Linear) {
    auto t = engine::Tweens::To([image] { return image ? image->GetColor().a : 0.0f; },
                                [image](float a) { SetAlpha(image, a); }, to, seconds);
    t->SetEase(ease);
    return t;
}

std::shared_ptr<engine::Tween> ScaleTo(const Ref<Image>& image, float to, float seconds,
                                       Ease ease = Ease::OutQuad) {
    auto t = engine::Tweens::To([image] { return image ? image->GetNode()->LocalScale().x : 1.0f; },
                                [image](float s) {
                                    if (image) image->GetNode()->SetLocalScale({s, s, 1});
                                },
                                to, seconds);
    t->SetEase(ease);
    return t;
}

std::shared_ptr<engine::Tween> MoveTo(const Ref<Image>& image, engine::Vector2 to, float seconds,
                                      Ease ease = Ease::OutQuad) {
    auto t = engine::Tweens::To(
        [image] {
            auto* rect = RectOf(image);
            return rect ? rect->AnchoredPosition() : engine::Vector2{};
        },
        [image](engine::Vector2 at) {
            if (auto* rect = RectOf(image)) rect->SetAnchoredPosition(at);
        },
        to, seconds);
    t->SetEase(ease);
    return t;
}

std::shared_ptr<engine::Tween> TintTo(const Ref<Image>& image, Color to, float seconds) {
    // Alpha is pinned to 1 at both ends and SetTint ignores it, so only the colour changes and a
    // running Fade is left alone.
    to.a = 1;
    auto t = engine::Tweens::To(
        [image] {
            Color c = image ? image->GetColor() : Color::White();
            c.a = 1;
            return c;
        },
        [image](Color c) { SetTint(image, c); }, to, seconds);
    t->SetEase(Ease::Linear);
    return t;
}

// A white flash: up fast, down slow, peaking at `at`.
void Flash(engine::Sequence& s, const Ref<Image>& flash, float at, float peak = 1) {
    // For a cue at 3.14 the rise runs from 3.04 to 3.14 and the fall until 3.84. A cue below 0.1
    // would ask for a negative start.
    s.Insert(at - 0.1f, Fade(flash, peak, 0.1f));
    s.Insert(at, Fade(flash, 0, 0.7f, Ease::OutQuad));
}

// Each sparkle starts 0.06 s after the one before and lives 1.1 s: for a cue at 3.0 the sixth
// starts at 3.3, begins to fade at 3.9 and is gone at 4.4. The modulo keeps the index inside
// kSparkleEnds if the list is longer.
void Sparkles(engine::Sequence& s, const std::vector<Ref<Image>>& sparkles, float at) {
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        const float start = at + 0.06f * static_cast<float>(i);
        s.Insert(start, Fade(sparkles[i], 1, 0.15f));
        s.Insert(start, ScaleTo(sparkles[i], 1.2f, 0.5f, Ease::OutBack));
        s.Insert(start,
                 MoveTo(sparkles[i], kSparkleEnds[i % kSparkleEnds.size()], 0.8f, Ease::OutCubic));
        s.Insert(start + 0.6f, Fade(sparkles[i], 0, 0.5f));
    }
}

}  // namespace

// Compares only the end of the path, so the folders in front don't matter. The length test comes
// first because the subtraction would wrap for a path shorter than the tail.
GachaMovieStandIn::Show GachaMovieStandIn::ShowFor(const std::string& url) {
    auto endsWith = [&url](std::string_view tail) {
        return url.size() >= tail.size() &&
               url.compare(url.size() - tail.size(), tail.size(), tail.data(), tail.size()) == 0;
    };
    if (endsWith(GachaStateProcessor::kOpeningMovie)) return Show::Opening;
    // Entry i belongs to kRevealMovies[i], so both arrays must keep the same order.
    constexpr std::array<Show, 4> kReveals{Show::Silver, Show::SilverToGold, Show::Gold,
                                           Show::Rainbow};
    for (std::size_t i = 0; i < kReveals.size(); ++i)
        if (endsWith(GachaStateProcessor::kRevealMovies[i])) return kReveals[i];
    return Show::None;
}

void GachaMovieStandIn::Awake() {
    Bind();
    if (engine::Node* root = parts_.root.Get()) root->SetActive(false);
}

void GachaMovieStandIn::Bind() {
    engine::Node* node = GetNode();
    for (engine::Node* n : node->Descendants(false))
        if (n->Name() == "show") parts_.root = Ref<engine::Node>(n);
    parts_.ring = FindImage(*node, "show_ring");
    parts_.burst = FindImage(*node, "show_burst");
    parts_.orb = FindImage(*node, "show_orb");
    parts_.doorLeft = FindImage(*node, "show_door_left");
    parts_.doorRight = FindImage(*node, "show_door_right");
    parts_.flash = FindImage(*node, "show_flash");
    // Cleared first so that binding twice doesn't list the same images twice. A missing sparkle is
    // left out, which shortens the list and leaves no empty slot.
    parts_.sparkles.clear();
    for (int i = 1; i <= 6; ++i)
        if (auto s = FindImage(*node, "show_sparkle_" + std::to_string(i)))
            parts_.sparkles.push_back(s);
}

void GachaMovieStandIn::Update() {
    auto* player = GetNode()->GetComponent<engine::VideoPlayer>();
    if (!player) return;
    const double time = player->Time();
    // A halted player takes the show down once, since Stop sets playing_ to None, and the next
    // play begins it anew. A restart shows as the clock falling by more than a millisecond, for
    // example from 5.0 to 0.02; smaller jitter is ignored.
    if (!player->IsPlaying()) {
        if (playing_ != Show::None) Stop();
    } else if (player->url != shownUrl_ || time + 1e-3 < lastTime_ || playing_ == Show::None) {
        // A new movie, or the same one from its start again (a loop).
        shownUrl_ = player->url;
        Begin(ShowFor(player->url));
    }
    lastTime_ = time;
}

void GachaMovieStandIn::OnDisable() {
    Stop();
}

// Can be called when nothing plays. The tweens are killed before their handles are dropped, as
// they could otherwise go on writing to images that the next show has reset.
void GachaMovieStandIn::Stop() {
    if (sequence_) sequence_->Kill(false);
    sequence_.reset();
    for (auto& loop : loops_) loop->Kill(false);
    loops_.clear();
    playing_ = Show::None;
    shownUrl_.clear();
    if (engine::Node* root = parts_.root.Get()) root->SetActive(false);
}

// The pose a show starts from: all images transparent, the orb 400 above the place it falls to,
// the doors side by side. Doors and flash keep their own colour; the others take the tint.
void GachaMovieStandIn::Reset(Color tint) {
    Place(parts_.ring, {0, 20}, 0.6f);
    Place(parts_.burst, {0, 20}, 0.5f);
    Place(parts_.orb, {0, 420}, 1);
    Place(parts_.doorLeft, {-150, 0}, 1);
    Place(parts_.doorRight, {150, 0}, 1);
    for (const auto& image : {parts_.ring, parts_.burst, parts_.orb}) SetTint(image, tint);
    for (const auto& image :
         {parts_.ring, parts_.burst, parts_.orb, parts_.doorLeft, parts_.doorRight, parts_.flash})
        SetAlpha(image, 0);
    for (const auto& s : parts_.sparkles) {
        Place(s, {0, 20}, 0.3f);
        SetTint(s, tint);
        SetAlpha(s, 0);
    }
}

void GachaMovieStandIn::Begin(Show show) {
    Stop();
    if (show == Show::None) return;
    playing_ = show;
    // Set after Stop, which clears it; otherwise the next Update would see a different url and
    // begin again.
    shownUrl_ = GetNode()->GetComponent<engine::VideoPlayer>()->url;
    if (engine::Node* root = parts_.root.Get()) root->SetActive(true);
    // Silver to gold falls through to silver, since its gold comes only at the crack.
    const Color tint = show == Show::Gold ? kGold : show == Show::Rainbow ? kRainbow[0] : kSilver;
    Reset(show == Show::Opening ? kGold : tint);
    // The rainbow's rays carry every colour at once.
    if (Image* burst = parts_.burst.Get()) {
        // Both cases set the sprite, because an earlier rainbow may have left its own. White then
        // replaces the first rainbow colour that Reset gave the burst, which would tint the
        // many-coloured sprite.
        burst->SetSprite(show == Show::Rainbow ? "Kit/show_burst_rainbow" : "Kit/show_burst");
        if (show == Show::Rainbow) SetTint(parts_.burst, Color::White());
    }
    sequence_ = engine::Tweens::MakeSequence();
    sequence_->SetTarget(this);
    if (show == Show::Opening)
        PlayOpening(*sequence_);
    else
        PlayReveal(*sequence_, show);
    // The ring turns for as long as the movie plays.
    if (Image* ring = parts_.ring.Get()) {
        engine::Node* node = ring->GetNode();
        auto turn = engine::Tweens::LocalRotate(node, {0, 0, -360}, 6.0f,
                                                engine::RotateMode::FastBeyond360);
        // Linear easing over 360 degrees in 6 s gives a steady 60 degrees a second with no pause
        // between turns. The endless loop is kept in loops_, apart from the sequence, for Stop to
        // kill.
        turn->SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Incremental).SetTarget(this);
        loops_.push_back(turn);
    }
}

// The gate: a ring lights up, the doors part on a burst of light, a flash as the cue sounds.
void GachaMovieStandIn::PlayOpening(engine::Sequence& s) {
    // Times are seconds from the start of the show. The doors move out from 1.2 to 2.6, and the
    // burst stops growing at 2.9, just as the flash begins to rise to its peak at 3.0.
    s.Insert(0, Fade(parts_.doorLeft, 1, 0.2f));
    s.Insert(0, Fade(parts_.doorRight, 1, 0.2f));
    s.Insert(0.2f, Fade(parts_.ring, 0.9f, 0.8f));
    s.Insert(0.2f, ScaleTo(parts_.ring, 1.0f, 0.8f, Ease::OutBack));
    s.Insert(1.2f, MoveTo(parts_.doorLeft, {-600, 0}, 1.4f, Ease::InOutCubic));
    s.Insert(1.2f, MoveTo(parts_.doorRight, {600, 0}, 1.4f, Ease::InOutCubic));
    s.Insert(1.3f, Fade(parts_.burst, 1, 0.8f));
    s.Insert(1.3f, ScaleTo(parts_.burst, 1.5f, 1.6f));
    Flash(s, parts_.flash, 3.0f);
    Sparkles(s, parts_.sparkles, 3.0f);
}

// The orb falls in, glows and bursts at the cue; silver to gold cracks into gold first, the
// rainbow orb runs through every colour.
void GachaMovieStandIn::PlayReveal(engine::Sequence& s, Show show) {
    constexpr float kBurstAt = 3.14f;
    s.Insert(0, Fade(parts_.orb, 1, 0.2f));
    s.Insert(0, MoveTo(parts_.orb, {0, 20}, 0.9f, Ease::OutBounce));
    s.Insert(0.3f, Fade(parts_.ring, 0.85f, 0.6f));
    s.Insert(0.3f, ScaleTo(parts_.ring, 1.0f, 0.6f, Ease::OutBack));
    s.Insert(1.0f, Fade(parts_.burst, 0.8f, 1.0f));
    s.Insert(1.0f, ScaleTo(parts_.burst, 1.3f, 2.0f));
    // Four swings of 0.45 s take 1.8 s, so the pulse ends at 3.0, before the burst at 3.14 scales
    // the orb again, and the even count brings it back to the size it started from. SetLoops
    // returns a reference, hence the step back to a shared pointer.
    s.Insert(1.2f, ScaleTo(parts_.orb, 1.15f, 0.45f, Ease::InOutSine)
                       ->SetLoops(4, engine::LoopType::Yoyo)
                       .shared_from_this());
    // Eleven colour steps of 0.35 s follow each other without a gap, from 0.35 to 4.2. They start
    // at index 1 because Begin has already tinted with index 0, and step 6 wraps round to it.
    if (show == Show::Rainbow)
        for (std::size_t i = 1; i < 12; ++i) {
            const Color c = kRainbow[i % kRainbow.size()];
            const float at = 0.35f * static_cast<float>(i);
            s.Insert(at, TintTo(parts_.orb, c, 0.35f));
            s.Insert(at, TintTo(parts_.ring, c, 0.35f));
        }
    if (show != Show::SilverToGold) {
        Flash(s, parts_.flash, kBurstAt);
        s.Insert(kBurstAt, ScaleTo(parts_.orb, 0, 0.2f, Ease::InQuad));
        s.Insert(kBurstAt, ScaleTo(parts_.burst, 2.2f, 0.8f));
        Sparkles(s, parts_.sparkles, kBurstAt);
        return;
    }
    // Silver first, a shiver, the crack into gold at its cue, then the burst.
    constexpr float kCrackAt = 5.04f, kGoldBurstAt = 6.4f;
    Flash(s, parts_.flash, kBurstAt, 0.7f);
    // Even steps go 10 to the right, odd ones 10 to the left. The last ends at 4.8 and the
    // recentring at 5.0, so the orb is still when the crack comes at 5.04.
    for (int i = 0; i < 8; ++i) {
        const float at = 3.3f + 0.2f * static_cast<float>(i);
        s.Insert(at, MoveTo(parts_.orb, {i % 2 ? -10.0f : 10.0f, 20}, 0.1f, Ease::Linear));
    }
    s.Insert(4.9f, MoveTo(parts_.orb, {0, 20}, 0.1f));
    Flash(s, parts_.flash, kCrackAt, 0.8f);
    for (const auto& image : {parts_.orb, parts_.burst, parts_.ring})
        s.Insert(kCrackAt, TintTo(image, kGold, 0.2f));
    // The sparkles are still transparent here; recoloured now, they first appear in gold at the
    // final burst.
    for (const auto& sparkle : parts_.sparkles) s.Insert(kCrackAt, TintTo(sparkle, kGold, 0.1f));
    s.Insert(kCrackAt, ScaleTo(parts_.orb, 1.35f, 0.3f, Ease::OutBack));
    s.Insert(kCrackAt, ScaleTo(parts_.burst, 1.7f, 1.2f));
    Flash(s, parts_.flash, kGoldBurstAt);
    s.Insert(kGoldBurstAt, ScaleTo(parts_.orb, 0, 0.2f, Ease::InQuad));
    s.Insert(kGoldBurstAt, ScaleTo(parts_.burst, 2.4f, 0.8f));
    Sparkles(s, parts_.sparkles, kGoldBurstAt);
}

}  // namespace Tarvik
