// One finger stroke drawn as a ribbon mesh that follows the finger, then shrinks and fades.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldMesh.h"
#include "engine/task/Task.h"

namespace Tarvik {

enum class GachaDrawState { Start = 0, Draw = 1, Drop = 2, End = 3 };

class GachaPenController : public engine::Component {
    ENGINE_COMPONENT(GachaPenController)
public:
    static constexpr float LineWidth = 0.3f;
    static constexpr int ScreenSizeX = 1136;
    static constexpr int ScreenSizeY = 640;
    // A stroke ends by itself after this many points since the last press.
    static constexpr int MaxDrawCount = 500;
    static constexpr float FadeSeconds = 1.3f;
    // Points closer than this (screen units) to last frame's position are not added.
    static constexpr float MinMoveDistance = 2.0f;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Node> quadTemplate;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::MeshFilter> meshFilter;

    void Start() override;
    void Update() override;

    void Tap(engine::Vector3 position);
    void Decide(engine::Vector3 position);
    void Move(engine::Vector3 position);
    GachaDrawState GetGachaDrawState() const { return gachaDrawState; }

    // The stroke as built so far, for bindings and checks.
    const std::vector<engine::Vector3>& PointList() const { return pointList; }
    const std::vector<engine::Vector3>& VertexList() const { return vertexList; }
    const std::vector<engine::Vector2>& UvList() const { return uvList; }
    const std::vector<engine::Color>& ColorList() const { return colorList; }
    const std::vector<int>& TriangleList() const { return triangleList; }
    const std::shared_ptr<engine::WorldMesh>& GetMesh() const { return mesh; }
    int DrawCount() const { return drawCount; }
    // How many fades have been started (one per stroke).
    int FadeCount() const { return fadeCount_; }

private:
    using Self = engine::Ref<GachaPenController>;

    void ReadInput();
    void AddPointIfMoved();
    void AddPoint(engine::Vector3 screenPosition);
    void RebuildMesh();
    void StartFade();
    static engine::Task Fade(Self self);

    GachaDrawState gachaDrawState = GachaDrawState::Start;
    std::vector<engine::Vector3> pointList;
    std::vector<engine::Vector3> vertexList;
    std::vector<engine::Vector2> uvList;
    std::vector<engine::Color> colorList;
    std::vector<int> triangleList;
    std::shared_ptr<engine::WorldMesh> mesh;
    std::vector<engine::Ref<engine::Node>> quadList;
    int index = 0;
    int drawCount = 0;
    engine::Vector3 vec;
    engine::Vector3 oldVec;
    bool flip = false;
    engine::Vector3 currentPosi;
    engine::Vector3 oldPosi;
    int fadeCount_ = 0;
    bool fading_ = false;
};

}  // namespace Tarvik
