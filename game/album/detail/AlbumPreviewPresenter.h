// The full-screen illustration of one character: one finger moves it, two fingers zoom it about
// their centre, and a plain tap closes the screen.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Vornex {
class LevelData;
}

namespace Tarvik {

class UserCharacterGroupEntity;

class AlbumPreviewPresenter : public TarvikPresenter,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
    ENGINE_COMPONENT(AlbumPreviewPresenter)
public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 5;
    // Pixels of change in finger distance per unit of scale.
    static constexpr float kPixelsPerScale = 100;
    static constexpr float kCloseDelaySeconds = 0.5f;

    engine::Ref<engine::RectTransform> illustrationTemplateRoot;

    engine::Task Initialize(std::shared_ptr<UserCharacterGroupEntity> group);
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t groupId);

    engine::Task ViewDidActive() override;
    engine::Task ViewDidInactive() override;
    engine::Task ViewWillDisappear() override;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData&) override {}
    // The primary pointer's release: ends a drag, else closes the screen, else ends a pinch.
    void OnTouchScreen();

    // Scales the illustration to s (clamped) keeping the point at the centre in place.
    void Rescale(float s, engine::Vector2 centre);

    engine::RectTransform* ImageRect() const { return imageRect.Get(); }
    bool IsExit() const { return isExit; }
    bool IsDragging() const { return isDragging; }
    bool IsZooming() const { return isZooming; }
    float Scale() const { return ScaleOf(); }

    VORNEX_PRESENTER_FIELDS(AlbumPreviewPresenter, illustrationTemplateRoot)

protected:
    void Update() override;

private:
    using Self = engine::Ref<AlbumPreviewPresenter>;
    static engine::Task Close(Self self);
    void Pinch();
    float ScaleOf() const;

    engine::Ref<engine::RectTransform> imageRect;
    bool isExit = false;
    float scale = 1;
    float backDist = 0;
    float defaultScale = 1;
    engine::Vector2 centerPosition;
    engine::Vector2 defaultCharacterPosition;
    bool isDragging = false;
    bool isZooming = false;
};

}  // namespace Tarvik
