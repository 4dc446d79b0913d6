/*
 * Turns the movement of the mouse or first finger into a ribbon mesh, then shrinks and fades it.
 * Update drives the states: Start gives way to Draw on the first update, Draw reads input and
 * rebuilds the mesh, Drop starts the fade coroutine, and that coroutine ends in End. The point,
 * vertex, UV, colour and triangle lists grow together in AddPoint and have to stay in step,
 * because triangles refer to vertices by point number.
 */
#include "game/gacha/GachaPenController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace Tarvik {

void GachaPenController::Start() {
    index = 0;
    drawCount = 0;
    gachaDrawState = GachaDrawState::Start;
    mesh = std::make_shared<engine::WorldMesh>();
    // The filter shares this mesh object, so RebuildMesh can refill it in place without assigning
    // it again.
    if (auto* filter = meshFilter.Get()) filter->mesh = mesh;
}

void GachaPenController::Update() {
    switch (gachaDrawState) {
        case GachaDrawState::Start:
            gachaDrawState = GachaDrawState::Draw;
            break;
        case GachaDrawState::Draw:
            ReadInput();
            RebuildMesh();
            break;
        case GachaDrawState::Drop:
            // One fade per stroke: the state stays Drop until that fade has run out.
            if (!fading_) StartFade();
            break;
        case GachaDrawState::End:
            break;
    }
}

void GachaPenController::Tap(engine::Vector3) {
    drawCount = 0;
    gachaDrawState = GachaDrawState::Draw;
}

void GachaPenController::Decide(engine::Vector3) {
    drawCount = 0;
    gachaDrawState = GachaDrawState::Drop;
}

// The limit is tested after the point is added: the 501st call since the last press still adds its
// point and then ends the stroke.
void GachaPenController::Move(engine::Vector3 position) {
    AddPoint(position);
    if (++drawCount > MaxDrawCount) {
        drawCount = 0;
        gachaDrawState = GachaDrawState::Drop;
    }
}

void GachaPenController::ReadInput() {
    // Saved before currentPosi is overwritten, because AddPointIfMoved measures the distance
    // between the two.
    oldPosi = currentPosi;
    // Gives the distance from the camera to the plane z = 0 for a camera at negative z: at z = -10
    // the depth is 10.
    const float depth = cam ? -cam->GetNode()->Position().z : 0.0f;
    if (engine::Input::TouchCount() == 0) {
        engine::Vector3 mouse = engine::Input::MousePosition();
        currentPosi = {mouse.x, mouse.y, depth};
        if (engine::Input::GetMouseButtonDown(0)) {
            // A press adds no point itself; it resets the count and the state, and points follow
            // once the pointer moves.
            Tap(currentPosi);
        } else if (engine::Input::GetMouseButtonUp(0)) {
            Decide(currentPosi);
        } else if (engine::Input::GetMouseButton(0)) {
            AddPointIfMoved();
        }
        return;
    }
    // Only the first finger draws.
    engine::Touch touch = engine::Input::GetTouch(0);
    currentPosi = {touch.position.x, touch.position.y, depth};
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Tap(currentPosi);
            break;
        case engine::TouchPhase::Ended:
            Decide(currentPosi);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            AddPointIfMoved();
            break;
        case engine::TouchPhase::Canceled:
            break;
    }
}

// The comparison is strict: a move from (100, 100) to (102, 100) is exactly 2 units and adds
// nothing, while one to (103, 100) adds a point.
void GachaPenController::AddPointIfMoved() {
    // Measured from last frame's position, not from the last point.
    if (engine::Vector3::Distance(oldPosi, currentPosi) > MinMoveDistance) Move(currentPosi);
}

// Adds one cross-section of the ribbon: two vertices, each LineWidth from the point and at right
// angles to the latest segment. For a step of 1 to the right, vec is (-1, 0), so a lies 0.3 below
// the point and b 0.3 above it.
void GachaPenController::AddPoint(engine::Vector3 screenPosition) {
    engine::Vector3 world = cam ? cam->ScreenToWorldPoint(screenPosition) : screenPosition;
    engine::Vector3 point{world.x, world.y, 5.0f};
    pointList.push_back(point);
    const std::size_t n = pointList.size();
    if (index == 0) {
        vec = oldVec = engine::Vector3{};
    } else {
        // An earlier segment exists only from the third point on. At the second point oldVec is
        // still zero, so the dot product is 0 and the sides cannot swap.
        if (n >= 3) oldVec = pointList[n - 3] - pointList[n - 2];
        vec = pointList[n - 2] - point;
    }
    engine::Vector3 left{-vec.y, vec.x, vec.z};
    engine::Vector3 right{vec.y, -vec.x, vec.z};
    // The stroke turned back on itself: the ribbon's sides swap.
    if (engine::Vector3::Dot(oldVec, vec) < 0) flip = !flip;
    engine::Vector3 a = point + left.Normalized() * LineWidth;
    engine::Vector3 b = point + right.Normalized() * LineWidth;
    if (flip) {
        vertexList.push_back(a);
        vertexList.push_back(b);
    } else {
        vertexList.push_back(b);
        vertexList.push_back(a);
    }
    if (auto* source = quadTemplate.Get()) {
        if (engine::Node* marker = engine::Instantiate(source, GetNode())) {
            marker->SetPosition(point);
            marker->SetRotation(engine::Quaternion::Identity());
            marker->SetActive(true);
            // Kept so that Fade can destroy the markers when the stroke ends.
            quadList.emplace_back(marker);
        }
    }
    const float v = index % 2 == 1 ? 1.0f : 0.0f;
    uvList.push_back({0, v});
    uvList.push_back({1, v});
    colorList.push_back(engine::Color::White());
    colorList.push_back(engine::Color::White());
    if (index > 0) {
        // Point i owns vertices 2i and 2i + 1, and two triangles join it to the point before. For
        // i = 1 they are 0, 2, 1 and 1, 2, 3.
        const int i = index;
        for (int t : {2 * i - 2, 2 * i, 2 * i - 1, 2 * i - 1, 2 * i, 2 * i + 1})
            triangleList.push_back(t);
        RebuildMesh();
    }
    ++index;
}

// Sends the complete lists each time, which lets Fade alter vertices and colours in place and then
// call this.
void GachaPenController::RebuildMesh() {
    if (!mesh) return;
    mesh->Clear();
    mesh->SetVertices(vertexList);
    mesh->SetTriangles(triangleList);
    mesh->SetUv(uvList);
    mesh->SetColors(colorList);
    mesh->RecalculateNormals();
}

void GachaPenController::StartFade() {
    ++fadeCount_;
    fading_ = true;
    StartCoroutine(Fade(Self(this)));
}

engine::Task GachaPenController::Fade(Self self) {
    for (auto& marker : self->quadList)
        if (engine::Node* node = marker.Get()) engine::Destroy(node);
    // The duration is counted in seconds through deltaTime, whereas the factors below are applied
    // once per frame.
    float timer = FadeSeconds;
    std::size_t k = 0;
    while (timer > 0) {
        timer -= static_cast<float>(self->GetNode()->GetRuntime().GetClock().deltaTime);
        for (auto& v : self->vertexList) v = v * 0.9998f;
        // The first k vertices, the oldest of the stroke, take this factor on top of the general
        // one, about 0.9898 a frame together. As k grows by at least 1 a frame, the faster
        // shrinking spreads from the start of the stroke towards its end.
        for (std::size_t i = 0; i < k && i < self->vertexList.size(); ++i)
            self->vertexList[i] = self->vertexList[i] * 0.99f;
        for (auto& c : self->colorList) c = engine::Color{1, 1, 1, c.a * 0.9998f};
        self->RebuildMesh();
        k = std::min(self->vertexList.size(),
                     k + static_cast<std::size_t>(self->drawCount / 16) + 1);
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    self->fading_ = false;
    self->gachaDrawState = GachaDrawState::End;
}

}  // namespace Tarvik
