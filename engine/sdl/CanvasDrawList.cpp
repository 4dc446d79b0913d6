/*
 * Builds a flat, ordered list of draw items from the runtime's cameras, canvases and world
 * renderers. Collect sorts them, merges world renderers and canvases camera by camera, and appends
 * overlay canvases last. Each canvas is flattened depth-first by a Walker, which hands world
 * matrix, alpha and clip rectangle down the node tree, so a parent's item precedes those of its
 * children. Stencil masks become MaskBegin and MaskEnd items that have to stay paired around
 * whatever they cover.
 */
#include "engine/sdl/CanvasDrawList.h"

#include <algorithm>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelBase.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Disjoint rectangles give a minimum above the maximum, not an error: x from 0 to 10 against 20 to
// 30 yields xMin 20 and xMax 10. Users of the result test Empty before emitting an item.
ScreenClip ScreenClip::Intersect(const ScreenClip& o) const {
    return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
            std::min(yMax, o.yMax)};
}

// Without a camera, world x and y are used as screen coordinates directly; overlay canvases rely
// on this.
Vector2 CanvasDrawList::ToScreen(const DrawItem& item, Vector3 local) {
    Vector3 w = item.world.MultiplyPoint(local);
    return item.camera ? item.camera->WorldToScreenPoint(w).XY() : w.XY();
}

namespace {

// A canvas drawn as a unit: a root canvas, or a nested one that sorts itself.
struct SortedCanvas {
    Canvas* canvas;
    int layer;
    int order;
    std::uint64_t rootOrder;
    std::size_t index;  // depth-first position, for nested canvases under one root
};

// Divides canvases between two paths: when true, the canvas gets its own entry in Collect and the
// walk of the enclosing canvas stops at it; when false, its nodes are drawn within that walk. Both
// places have to use this same test, or a canvas would be drawn twice or not at all.
bool SortsItself(const Canvas* c) {
    return c->IsRootCanvas() || c->OverrideSorting();
}

// Flattens one canvas subtree into out. Alpha and clip travel by value, so a change made at one
// node reaches its descendants but not its siblings. Walk needs kinds to be set; RectOnScreen
// works without it.
struct Walker {
    const Camera* camera;
    std::vector<DrawItem>& out;
    CanvasDrawList* kinds = nullptr;

    void Walk(Node* n, const Matrix4x4& parentWorld, float alpha, std::optional<ScreenClip> clip,
              bool isGroupRoot) {
        if (!n->ActiveInHierarchy()) return;
        Matrix4x4 world =
            parentWorld * Matrix4x4::TRS(n->LocalPosition(), n->LocalRotation(), n->LocalScale());
        Graphic* graphic = nullptr;
        Component* skeleton = nullptr;
        std::uint16_t graphicBits = 0;
        bool hideGraphic = false;
        bool stencil = false;
        float cornerRadius = 0;
        // A node's mask narrows what its children get but not its own graphic, hence two clips:
        // the graphic is emitted with clip, the children with childClip.
        std::optional<ScreenClip> childClip = clip;
        for (Component* c : n->Components()) {
            // The static_casts below depend on these bits, which KindOf sets after a successful
            // dynamic_cast for the same type.
            const std::uint16_t kind = kinds->KindOf(c);
            if (kind & CanvasDrawList::kCanvas) {
                // The walk starts at a canvas that sorts itself, so without this exemption the
                // check below would return at once and nothing would be drawn.
                if (isGroupRoot) continue;
                auto* canvas = static_cast<Canvas*>(c);
                // A switched-off canvas hides what it holds; one that sorts itself draws apart.
                if (!canvas->Enabled() || SortsItself(canvas)) return;
            } else if (kind & CanvasDrawList::kGroup) {
                auto* group = static_cast<CanvasGroup*>(c);
                // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, the
                // result is 0.5.
                if (group->Enabled())
                    alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
            } else if (kind & CanvasDrawList::kGraphic) {
                // The first active graphic on a node wins; further ones are not drawn.
                if (!graphic && c->IsActiveAndEnabled()) {
                    graphic = static_cast<Graphic*>(c);
                    graphicBits = kind;
                }
            } else if ((kind & CanvasDrawList::kSkeleton) && !(kind & CanvasDrawList::kWorld)) {
                // A canvas's own figure; one in the world draws through the cameras.
                if (!skeleton && c->IsActiveAndEnabled()) skeleton = c;
            } else if (kind & (CanvasDrawList::kRectMask | CanvasDrawList::kMask)) {
                if (!c->IsActiveAndEnabled()) continue;
                if (kind & CanvasDrawList::kMask) {
                    hideGraphic = !static_cast<Mask*>(c)->ShowMaskGraphic();
                    cornerRadius = static_cast<Mask*>(c)->CornerRadius();
                    stencil = true;
                }
                // Without a RectTransform there is no rectangle to add, and the children keep the
                // inherited clip.
                if (auto* rt = n->GetComponent<RectTransform>()) {
                    ScreenClip r = RectOnScreen(world, rt->GetRect());
                    childClip = childClip ? childClip->Intersect(r) : r;
                }
            }
        }
        // Zero alpha drops this node's own item but does not end the walk, because a group further
        // down that ignores its parents can raise alpha again.
        if (graphic && !hideGraphic && alpha > 0 && !(clip && clip->Empty()))
            out.push_back({graphic, camera, world, alpha, clip, DrawItem::Kind::Graphic, nullptr,
                           graphicBits});
        if (skeleton && alpha > 0 && !(clip && clip->Empty()))
            out.push_back({nullptr, camera, world, alpha, clip, DrawItem::Kind::World, skeleton,
                           CanvasDrawList::kSkeleton});
        // The rectangle clips the children always; a mask with a graphic clips to its shape.
        stencil = stencil && graphic && childClip && !childClip->Empty() && alpha > 0;
        // This does not look at hideGraphic: a mask whose graphic is hidden still emits its shape,
        // since the children are cut by it.
        if (stencil)
            out.push_back({graphic, camera, world, alpha, childClip, DrawItem::Kind::MaskBegin,
                           nullptr, graphicBits, cornerRadius});
        // Siblings are appended in child order, all between the mask items of this node, so nested
        // masks open and close like brackets.
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            Walk(n->GetChild(i), world, alpha, childClip, false);
        if (stencil)
            out.push_back({graphic, camera, world, alpha, childClip, DrawItem::Kind::MaskEnd,
                           nullptr, graphicBits, cornerRadius});
    }

    // Screen-space bounding box of the four transformed corners. A rotated rectangle is thus
    // clipped by its enclosing box: a 10 by 10 square turned by 45 degrees on an unscaled overlay
    // gives a box about 14.1 wide.
    ScreenClip RectOnScreen(const Matrix4x4& world, const Rect& r) const {
        DrawItem probe{nullptr, camera, world, 1, std::nullopt};
        // Starts inside out, so the first corner replaces all four bounds.
        ScreenClip box{1e30f, 1e30f, -1e30f, -1e30f};
        for (Vector3 p : {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMax(), r.yMin(), 0},
                          Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}}) {
            Vector2 s = CanvasDrawList::ToScreen(probe, p);
            box = {std::min(box.xMin, s.x), std::min(box.yMin, s.y), std::max(box.xMax, s.x),
                   std::max(box.yMax, s.y)};
        }
        return box;
    }
};

// Leaves out the node's own transform, because Walk multiplies that in itself.
Matrix4x4 ParentWorld(const Node* n) {
    return n->Parent() ? n->Parent()->LocalToWorldMatrix() : Matrix4x4{};
}

// The part of the screen a camera draws on; none for overlays.
std::optional<ScreenClip> Viewport(const Camera* camera) {
    if (!camera) return std::nullopt;
    // Converts origin and size to edges: x 100 with width 200 becomes xMin 100 and xMax 300.
    Rect r = camera->PixelRect();
    return ScreenClip{r.x, r.y, r.x + r.width, r.y + r.height};
}

// Alpha, clipping and stencil masks that reach a nested canvas from the nodes above it; the
// masks outermost first, each with the clip of its scope.
void Inherited(const Canvas* canvas, const Camera* camera, float& alpha,
               std::optional<ScreenClip>& clip, std::vector<DrawItem>& masks,
               CanvasDrawList& kinds) {
    alpha = 1;
    std::vector<const Node*> chain;
    // Collected from the canvas upwards, then visited from the top down. The direction matters for
    // alpha: a group that ignores its parents has to discard what came from above it and still be
    // multiplied by the groups below it.
    for (const Node* n = canvas->GetNode()->Parent(); n; n = n->Parent()) chain.push_back(n);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node* n = *it;
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled())
            alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
        const Component* rectMask = n->GetComponent<RectMask2D>();
        const auto* mask = n->GetComponent<Mask>();
        const bool stencil = mask && mask->IsActiveAndEnabled();
        if (!(rectMask && rectMask->IsActiveAndEnabled()) && !stencil) continue;
        auto* rt = n->GetComponent<RectTransform>();
        if (!rt) continue;
        std::vector<DrawItem> none;
        // Made just for RectOnScreen, which neither writes to the list nor reads kinds.
        Walker w{camera, none};
        const Matrix4x4 world = n->LocalToWorldMatrix();
        ScreenClip r = w.RectOnScreen(world, rt->GetRect());
        clip = clip ? clip->Intersect(r) : r;
        // The canvas shows only inside the shape of a mask's graphic, as a child would.
        auto* graphic = stencil ? n->GetComponent<Graphic>() : nullptr;
        if (graphic && graphic->IsActiveAndEnabled() && alpha > 0 && !clip->Empty())
            masks.push_back({graphic, camera, world, alpha, clip, DrawItem::Kind::MaskBegin,
                             nullptr, kinds.KindOf(graphic)});
    }
}

}  // namespace

// Appends one self-sorting canvas as a unit. A nested canvas is not reached from its parent's
// walk, so the alpha, clip and masks it would have received there are gathered first; a root
// canvas starts with alpha 1 and the viewport clip.
void CanvasDrawList::CollectGroup(Canvas* canvas, const Camera* camera) {
    float alpha = 1;
    std::optional<ScreenClip> clip = Viewport(camera);
    std::vector<DrawItem> masks;
    if (!canvas->IsRootCanvas()) Inherited(canvas, camera, alpha, clip, masks, *this);
    items_.insert(items_.end(), masks.begin(), masks.end());
    Walker w{camera, items_, this};
    w.Walk(canvas->GetNode(), ParentWorld(canvas->GetNode()), alpha, clip, true);
    // Closes in reverse order of opening: masks opened as A, B are ended as B, A after the canvas
    // content.
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
        items_.push_back(*it);
        items_.back().kind = DrawItem::Kind::MaskEnd;
    }
}

// World renderers take no part in canvas groups or masks: alpha is 1 and the clip is the camera's
// viewport.
void CanvasDrawList::CollectWorld(Component* renderer, const Camera* camera) {
    items_.push_back({nullptr, camera, renderer->GetNode()->LocalToWorldMatrix(), 1,
                      Viewport(camera), DrawItem::Kind::World, renderer, KindOf(renderer)});
}

// Bit set of the classes a component belongs to, worked out once per dynamic type and then read
// from the cache. Bits add up, so a type matching several casts carries all of their bits. The
// pointer must not be null, as typeid would throw std::bad_typeid.
std::uint16_t CanvasDrawList::KindOf(const Component* c) {
    // type_info objects live until the program ends, so their addresses can serve as lasting keys.
    const std::type_info* type = &typeid(*c);
    if (auto it = kinds_.find(type); it != kinds_.end()) return it->second;
    std::uint16_t kind = 0;
    if (dynamic_cast<const LabelBase*>(c)) kind |= kLabel;
    if (dynamic_cast<const Image*>(c)) kind |= kImage;
    if (dynamic_cast<const Canvas*>(c)) kind |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(c)) kind |= kGroup;
    if (dynamic_cast<const Graphic*>(c)) kind |= kGraphic;
    if (dynamic_cast<const RectMask2D*>(c)) kind |= kRectMask;
    if (dynamic_cast<const Mask*>(c)) kind |= kMask;
    if (dynamic_cast<const Camera*>(c)) kind |= kCamera;
    if (dynamic_cast<const LineRenderer*>(c) || dynamic_cast<const SpriteRenderer*>(c) ||
        dynamic_cast<const ParticleSystem*>(c))
        kind |= kWorld;
    // Having both bits, a SkeletonRenderer is passed over by the canvas walk and left to the
    // cameras. SkeletonGraphic gets kSkeleton without kWorld, which leaves it to its canvas.
    if (dynamic_cast<const SkeletonRenderer*>(c)) kind |= kWorld | kSkeleton;
    if (dynamic_cast<const SkeletonGraphic*>(c)) kind |= kSkeleton;
    kinds_.emplace(type, kind);
    return kind;
}

void CanvasDrawList::Collect(Runtime& runtime) {
    // Starts afresh on each call. The items hold raw pointers to components and cameras, so the
    // list is usable only while those objects live.
    items_.clear();
    cameras_.clear();
    // One look at every enabled component finds the cameras, canvases and world renderers.
    std::vector<Canvas*> all;
    std::vector<Component*> renderers;
    for (Component* c : runtime.FindObjectsOfType<Component>()) {
        const std::uint16_t kind = KindOf(c);
        if (kind & kCamera) cameras_.push_back(static_cast<Camera*>(c));
        if (kind & kCanvas) all.push_back(static_cast<Canvas*>(c));
        if (kind & kWorld) renderers.push_back(c);
    }
    // The stable sort keeps cameras of equal depth in the order the search returned them.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<SortedCanvas> canvases;
    std::size_t index = 0;
    for (Canvas* c : all) {
        if (!SortsItself(c)) continue;
        // A nested canvas under a switched-off one draws nothing.
        bool hidden = false;
        for (Canvas* p = c->ParentCanvas(); p && !hidden; p = p->ParentCanvas())
            hidden = !p->IsActiveAndEnabled();
        if (hidden) continue;
        Canvas* root = c->RootCanvas();
        canvases.push_back(
            {c, c->SortingLayerID(), c->SortingOrder(), root ? root->RenderOrder() : 0, index++});
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const SortedCanvas& a, const SortedCanvas& b) {
                         // Layer outweighs order: layer 0 with order 5 comes before layer 1 with
                         // order 0. Full ties fall to the root's render order, then to the
                         // position in which the canvas was found.
                         if (a.layer != b.layer) return a.layer < b.layer;
                         if (a.order != b.order) return a.order < b.order;
                         if (a.rootOrder != b.rootOrder) return a.rootOrder < b.rootOrder;
                         return a.index < b.index;
                     });
    // Cameras draw by depth: their world renderers and canvases sorted together by sorting
    // layer and order (renderers first on a tie); overlay canvases over everything. A
    // world-space canvas draws with every camera that sees its layer.
    const std::vector<Camera*>& cameras = cameras_;
    struct WorldEntry {
        int layer, order;
        Component* renderer;
    };
    std::vector<WorldEntry> world;
    if (!cameras.empty()) {
        for (Component* c : renderers) {
            // World components that are not a Renderer have no sorting fields here and count as
            // layer 0, order 0.
            if (auto* r = dynamic_cast<Renderer*>(c))
                world.push_back({r->sortingLayerID, r->sortingOrder, r});
            else
                world.push_back({0, 0, c});
        }
        std::stable_sort(world.begin(), world.end(), [](const WorldEntry& a, const WorldEntry& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
    }
    for (Camera* cam : cameras) {
        std::size_t w = 0;
        // Emits the renderers due before a canvas of the given layer and order. The position w
        // only moves forward, so each renderer is passed once per camera, drawn or not. With
        // orders 0, 5, 5 on one layer, a canvas at order 4 is preceded by the first renderer, and
        // a canvas at order 5 by all three.
        auto worldUpTo = [&](int layer, int order, bool all) {
            for (; w < world.size(); ++w) {
                const WorldEntry& e = world[w];
                if (!all && (e.layer > layer || (e.layer == layer && e.order > order))) break;
                if (cam->CullsLayer(e.renderer->GetNode()->Layer())) CollectWorld(e.renderer, cam);
            }
        };
        for (const SortedCanvas& s : canvases) {
            RenderMode mode = s.canvas->GetRenderMode();
            bool mine = (mode == RenderMode::ScreenSpaceCamera && s.canvas->WorldCamera() == cam) ||
                        mode == RenderMode::WorldSpace;
            // Despite its name, CullsLayer returning true lets the layer through; on false the
            // canvas is skipped, as renderers are above.
            if (!mine || !cam->CullsLayer(s.canvas->GetNode()->Layer())) continue;
            worldUpTo(s.layer, s.order, false);
            CollectGroup(s.canvas, cam);
        }
        // Flushes the renderers that sort after this camera's last canvas, or all of them if it
        // had none. The zeros are ignored because the last argument is true.
        worldUpTo(0, 0, true);
    }
    // The null camera means no viewport clip and world coordinates used as screen ones.
    // World-space canvases are not picked up here, so with no camera they do not appear.
    for (const SortedCanvas& s : canvases) {
        RenderMode mode = s.canvas->GetRenderMode();
        // A camera canvas without a camera draws as an overlay.
        if (mode == RenderMode::ScreenSpaceOverlay ||
            (mode == RenderMode::ScreenSpaceCamera && !s.canvas->WorldCamera()))
            CollectGroup(s.canvas, nullptr);
    }
}

}  // namespace engine
