/*
 * Places a character's illustration under the template root and turns touches into moving, zooming
 * or closing. Initialize sets imageRect, and without it dragging and pinching do nothing while a
 * tap still closes. A drag and a pinch exclude each other through isDragging and isZooming, and
 * the release of the primary pointer clears whichever is set. A release with neither set starts
 * the delayed close, after which isExit blocks further gestures.
 */
#include "game/album/detail/AlbumPreviewPresenter.h"

#include <cmath>

#include "engine/assets/LayoutAsset.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

namespace {

float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The character's illustration; its stand picture stands in while the illustration's bundle is
// not on the device.
std::shared_ptr<engine::LayoutAsset> IllustrationOf(const MasterCharacterEntity& master) {
    if (auto own = master.LoadCharacterImageTemplate(AssetBundleCategoryType::Album)) return own;
    return master.LoadCharacterStoryTemplate(AssetBundleCategoryType::Album);
}

}  // namespace

engine::Task AlbumPreviewPresenter::Initialize(std::shared_ptr<UserCharacterGroupEntity> group) {
    SetFieldsFromSceneNodes();
    isExit = false;
    auto master = group ? group->MasterCharacter() : nullptr;
    auto illustration = master ? IllustrationOf(*master) : nullptr;
    engine::RectTransform* root = illustrationTemplateRoot.Get();
    // Leaving here keeps imageRect empty, which Update, OnDrag and Pinch test before they use it.
    if (!illustration || !illustration->Root() || !root) co_return;
    engine::Node* placed = illustration->Instantiate(root->GetNode());
    placed->SetActive(true);
    auto* rect = placed->GetComponent<engine::RectTransform>();
    if (!rect) rect = placed->AddComponent<engine::RectTransform>();
    imageRect = engine::Ref<engine::RectTransform>(rect);
    defaultScale = placed->LocalScale().x;
    // Kept because Pinch subtracts this offset when it turns a screen point into the
    // illustration's coordinates.
    if (engine::Node* parent = root->GetNode()->Parent())
        defaultCharacterPosition = {parent->LocalPosition().x, parent->LocalPosition().y};
}

engine::Task AlbumPreviewPresenter::InitializeOn(Vornex::LevelData& level, std::int64_t groupId) {
    auto* preview = level.FindPresenter<AlbumPreviewPresenter>();
    if (!preview) return {};
    return preview->Initialize(UserCharacterGroupRepository::FindById(groupId));
}

engine::Task AlbumPreviewPresenter::ViewDidActive() {
    engine::Input::SetMultiTouchEnabled(true);
    return {};
}

engine::Task AlbumPreviewPresenter::ViewDidInactive() {
    engine::Input::SetMultiTouchEnabled(false);
    return {};
}

engine::Task AlbumPreviewPresenter::ViewWillDisappear() {
    // The client runs with one finger everywhere else, however this screen is left.
    engine::Input::SetMultiTouchEnabled(false);
    return {};
}

void AlbumPreviewPresenter::Update() {
    // Pinch runs before the release is handled, so a pinch that begins in this frame has already
    // set isZooming and the release does not close the screen.
    if (imageRect) Pinch();
    // Taps are heard with or without an illustration: this screen has no other way out.
    if (engine::Input::GetMouseButtonUp(0)) OnTouchScreen();
}

void AlbumPreviewPresenter::OnTouchScreen() {
    if (isDragging) {
        isDragging = false;
        return;
    }
    if (!isZooming) {
        // Further taps during the close delay must not start a second Close, which would pop
        // another level.
        if (isExit) return;
        isExit = true;
        StartCoroutine(Close(Self(this)));
        return;
    }
    isZooming = false;
}

engine::Task AlbumPreviewPresenter::Close(Self self) {
    co_await engine::WaitForSeconds(kCloseDelaySeconds);
    // The presenter may have gone during the delay; popping then would remove a level that is not
    // this one.
    if (!self) co_return;
    Vornex::LevelManager::PopLevel(true);
}

void AlbumPreviewPresenter::OnBeginDrag(engine::PointerEventData&) {
    if (!isZooming) isDragging = true;
}

void AlbumPreviewPresenter::OnDrag(engine::PointerEventData& e) {
    engine::RectTransform* rect = imageRect.Get();
    if (isExit || isZooming || !rect) return;
    // The illustration lies turned: its x runs up the screen and its y to the left.
    const engine::Vector2 p = rect->AnchoredPosition();
    rect->SetAnchoredPosition({p.x + e.delta.y, p.y - e.delta.x});
}

float AlbumPreviewPresenter::ScaleOf() const {
    engine::RectTransform* rect = imageRect.Get();
    return rect ? rect->GetNode()->LocalScale().x : 1.0f;
}

// The frame in which the second finger lands records the starting distance, scale and centre;
// later frames measure against these, so the zoom does not drift with small per-frame errors.
void AlbumPreviewPresenter::Pinch() {
    if (isExit || isDragging || engine::Input::TouchCount() < 2 || !imageRect) return;
    isZooming = true;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float distance = Distance(first.position, second.position);
    if (second.phase == engine::TouchPhase::Began) {
        backDist = distance;
        defaultScale = ScaleOf();
        const float w = static_cast<float>(engine::Screen::Width());
        const float h = static_cast<float>(engine::Screen::Height());
        // The midpoint relative to the screen centre, in the turned axes. On a 1000 by 2000 screen
        // with no parent offset, a midpoint of (600, 1300) gives (300, -100): 300 up and 100 to
        // the right.
        centerPosition = {
            (first.position.y + second.position.y) * 0.5f - h * 0.5f - defaultCharacterPosition.y,
            w * 0.5f - (first.position.x + second.position.x) * 0.5f + defaultCharacterPosition.x};
        return;
    }
    if (first.phase != engine::TouchPhase::Moved || second.phase != engine::TouchPhase::Moved)
        return;
    // With a starting distance of 200 and scale 1, fingers now 350 apart give 1 + 150 / 100 = 2.5.
    // The value is not clamped here; Rescale does that.
    scale = defaultScale + (distance - backDist) / kPixelsPerScale;
    if (scale != 0) Rescale(scale, centerPosition);
}

void AlbumPreviewPresenter::Rescale(float s, engine::Vector2 centre) {
    engine::RectTransform* rect = imageRect.Get();
    if (!rect) return;
    s = std::clamp(s, kMinScale, kMaxScale);
    // Read after the clamp and before the new scale is set: at a limit the ratio becomes 1 and the
    // picture neither grows nor shifts.
    const float before = ScaleOf();
    // A picture laid out at no scale at all has no point to keep in place.
    const float k = before != 0 ? s / before : 1.0f;
    const engine::Vector3 local = rect->GetNode()->LocalScale();
    rect->GetNode()->SetLocalScale({s, s, local.z});
    const engine::Vector2 p = rect->AnchoredPosition();
    // Stretches the offset from the centre by k. Going from scale 1 to 2 with centre 100 and
    // position 40 gives -100 + 80 = -20, so the offset grows from -60 to -120.
    rect->SetAnchoredPosition({centre.x * (1 - k) + p.x * k, centre.y * (1 - k) + p.y * k});
}

}  // namespace Tarvik
