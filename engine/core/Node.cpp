/*
 * Keeps the scene tree consistent while nodes are moved, switched, searched and given components.
 * Each node is owned by one child list, its parent's or, for a root, its scene's, and moving it
 * passes that ownership along. Transform writes only mark world matrices stale, and the next read
 * rebuilds them from the parent down. Active flags are settled over the whole subtree before the
 * runtime is told which nodes flipped. Object lifetime, activation and loaded scenes are handled
 * through Runtime.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Node::Node(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    return Runtime::Get().CreateNode(std::move(name), parent);
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// Only roots store a scene, so the answer comes from the top of the chain; a detached tree gives
// null.
Scene* Node::GetScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->scene_;
}

bool Node::IsChildOf(const Node* ancestor) const {
    // Starts at the node itself, so a node counts as its own child. SetParent relies on this to
    // refuse self-parenting.
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

std::vector<Node*> Node::Descendants(bool includeSelf) const {
    std::vector<Node*> out;
    std::vector<const Node*> stack{this};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (n != this || includeSelf) out.push_back(const_cast<Node*>(n));
        const std::size_t mark = stack.size();
        for (Node* c : n->children_) stack.push_back(c);
        // The stack pops from the back, so the new children are reversed to visit the first one
        // first: A, B becomes B, A and A is popped next.
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
    }
    return out;
}

void Node::SetActive(bool active) {
    ENGINE_ASSERT_OWNER_THREAD(runtime_, "Node::SetActive");
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    std::vector<Node*> changed;
    UpdateActiveInHierarchy(changed);
    // Under an inactive parent the node's own flag changes but nothing flips in the hierarchy, so
    // there is nothing to activate.
    if (changed.empty()) return;
    if (active)
        runtime_->ActivateNodes(changed);
    else
        runtime_->DeactivateNodes(changed);
}

void Node::UpdateActiveInHierarchy(std::vector<Node*>& changed) {
    // Reads the parent's settled flag, so the parent must be updated before its children; the
    // recursion below keeps that order.
    bool want = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (want != activeInHierarchy_) {
        activeInHierarchy_ = want;
        changed.push_back(this);
    }
    for (Node* c : children_) c->UpdateActiveInHierarchy(changed);
}

void Node::TouchTransform() {
    // Stopping here makes repeated writes between two reads cost a single walk of the subtree.
    if (worldStale_) return;
    worldStale_ = true;
    for (Node* c : children_) c->TouchTransform();
}

std::uint64_t Node::TransformVersion() const {
    // The counter moves only when the matrix is rebuilt, so a pending change must be flushed
    // first. Three moves followed by one read raise it by 1.
    LocalToWorldMatrix();
    return transformVersion_;
}

// Hands ownership to the caller: letting the result go would delete the node and its subtree. The
// links are cleared after Take because they select the list.
std::unique_ptr<Node> Node::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::unique_ptr<Node> self = list.Take(*this);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    ENGINE_ASSERT_OWNER_THREAD(runtime_, "Node::SetParent");
    if (parent == parent_ && (parent || scene_)) return;
    // Moving a node below itself would cut the subtree off from its scene and leave a loop that
    // parent walks could not finish.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: a node cannot become a child of itself or of its descendants");
        return;
    }
    if (parent && parent->runtime_ != runtime_) {
        Log::Error("SetParent: the parent belongs to another runtime");
        return;
    }
    // World values and the scene must be read before Detach, which clears the links they are
    // computed through.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    Scene* scene = GetScene();
    Node* oldParent = parent_;

    std::unique_ptr<Node> self = Detach();
    if (parent) {
        parent_ = parent;
        parent->children_.PushBack(std::move(self));
    } else {
        scene_ = scene ? scene : runtime_->ActiveScene();
        scene_->roots_.PushBack(std::move(self));
    }
    if (worldPositionStays) {
        // The setters convert through the new parent, so parent_ must already be in place.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        // World scale 6 under a parent of scale 3 becomes local scale 2; an axis the parent scales
        // to 0 gets 0. This writes the field directly and relies on TouchTransform below.
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Needed even if the local values are unchanged, because the new parent alone alters the world
    // matrix.
    TouchTransform();

    std::vector<Node*> changed;
    UpdateActiveInHierarchy(changed);
    if (!changed.empty()) {
        // The subtree flips in one direction, led by this node, so its new state selects the call
        // for the whole list.
        if (activeInHierarchy_)
            runtime_->ActivateNodes(changed);
        else
            runtime_->DeactivateNodes(changed);
    }
    auto notify = [](Node* n, void (Component::*fn)()) {
        if (!n) return;
        // Components() returns a copy of the list, so a callback may add components without
        // disturbing this loop.
        for (Component* c : n->Components())
            if (c->IsActiveAndEnabled()) (c->*fn)();
    };
    for (Node* n : Descendants()) notify(n, &Component::OnTransformParentChanged);
    notify(oldParent, &Component::OnTransformChildrenChanged);
    notify(parent, &Component::OnTransformChildrenChanged);
}

Node* Node::GetChild(std::size_t index) const {
    Node* child = children_.At(index);
    if (!child) throw std::out_of_range("Node::GetChild: index out of range");
    return child;
}

int Node::GetSiblingIndex() const {
    if (!parent_ && !scene_) return -1;
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    return list.IndexOf(*this);
}

void Node::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = GetSiblingIndex();
    int last = static_cast<int>(list.size()) - 1;
    // With three siblings, 10 becomes 2 and -1 becomes 0. The inner max keeps clamp's upper bound
    // from falling below its lower one.
    index = std::clamp(index, 0, std::max(last, 0));
    if (current < 0 || current == index) return;
    list.Move(*this, static_cast<std::size_t>(index));
    if (parent_)
        for (Component* c : parent_->Components())
            if (c->IsActiveAndEnabled()) c->OnTransformChildrenChanged();
}

void Node::SetAsLastSibling() {
    if (!parent_ && !scene_) return;
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Each part of the path picks the first live child with that name, inactive ones included, and the
// search doesn't back up: if two children are called A and only the second holds B, "A/B" gives
// null.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "Panel//Button" works like "Panel/Button".
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (Node* c : n->children_)
            if (!c->IsDestroyed() && c->name_ == part) {
                next = c;
                break;
            }
        n = next;
    }
    // A path with no names in it leaves n on this node, which counts as not found.
    return n == this ? nullptr : const_cast<Node*>(n);
}

namespace {
// Bit for bit, so a write of -0 over 0 (or of one NaN over another) still counts as a change.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Compares raw storage, so T must have no padding; the float-only Vector3 and Quaternion fit.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Node::SetLocalPosition(Vector3 p) {
    // An unchanged write returns early and so leaves the cached matrices and TransformVersion
    // alone.
    if (SameBits(localPosition_, p)) return;
    localPosition_ = p;
    TouchTransform();
}

void Node::SetLocalRotation(Quaternion r) {
    if (SameBits(localRotation_, r)) return;
    localRotation_ = r;
    TouchTransform();
}

void Node::SetLocalScale(Vector3 s) {
    if (SameBits(localScale_, s)) return;
    localScale_ = s;
    TouchTransform();
}

// Though const, this fills the mutable cache, so a read can write to this node and its ancestors.
Matrix4x4 Node::LocalToWorldMatrix() const {
    if (worldStale_) {
        // The parent is refreshed first, so a fresh node never has a stale ancestor.
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent goes on the left because a point passes through the local matrix first.
        localToWorld_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        worldStale_ = false;
        ++transformVersion_;
    }
    return localToWorld_;
}

Vector3 Node::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Node::SetPosition(Vector3 p) {
    // If the parent's matrix has no inverse, as with a zero scale, the local position becomes the
    // origin.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Node::Rotation() const {
    Quaternion r = localRotation_;
    // Each ancestor is put on the left, giving root * ... * parent * local. Using quaternions
    // rather than the matrix keeps scale out of the result.
    for (const Node* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

void Node::SetRotation(Quaternion r) {
    // Cancels the parent's turn: with the parent at 90 degrees about Y, a world rotation of 90
    // about Y gives a local identity.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * r : r);
}

Vector3 Node::LossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated node
    // sits under a non-uniform scale.
    for (const Node* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    ENGINE_ASSERT_OWNER_THREAD(runtime_, "Node::AddComponent");
    Component* c = component.get();
    // The back link is set before registration and Awake, so both see a component that knows its
    // node.
    c->node_ = this;
    components_.push_back(std::move(component));
    runtime_->Register(c);
    if (activeInHierarchy_ && !destroying_) {
        // Set before the call, so the flag stays set if Awake throws; the exception is logged and
        // the component remains attached.
        c->awakened_ = true;
        try {
            c->Awake();
        } catch (...) {
            Log::Exception(std::current_exception(), std::string(c->TypeName()) + ".Awake");
        }
        // Checked again because Awake may have disabled or destroyed the component or switched the
        // node off.
        if (c->enabled_ && activeInHierarchy_ && !c->IsDestroyed()) runtime_->Activate(c);
    }
    return c;
}

// Matches the exact type name, whereas the template version also accepts derived classes through
// dynamic_cast.
Component* Node::GetComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->IsDestroyed() && c->TypeName() == typeName) return c.get();
    return nullptr;
}

std::vector<Component*> Node::Components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_)
        if (!c->IsDestroyed()) out.push_back(c.get());
    return out;
}

namespace {
// Visits active, live nodes scene by scene, parents before children. A false from pred ends the
// whole walk, not just the current tree.
template <class Pred>
void ForActiveNodes(Pred&& pred) {
    for (Scene* s : Runtime::Get().LoadedScenes())
        for (Node* root : s->Roots())
            for (Node* n : root->Descendants())
                if (n->ActiveInHierarchy() && !n->IsDestroyed())
                    if (!pred(n)) return;
}
}  // namespace

Node* Node::FindByName(std::string_view name) {
    Node* found = nullptr;
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    ForActiveNodes([&](Node* n) {
        if (n->name_ != first) return true;
        if (slash == std::string_view::npos) {
            found = n;
            return false;
        }
        // The first name may match anywhere, and the rest is followed from there. A miss or an
        // inactive result moves on to the next node with the first name.
        Node* deeper = n->Find(name.substr(slash + 1));
        if (deeper && deeper->ActiveInHierarchy()) {
            found = deeper;
            return false;
        }
        return true;
    });
    return found;
}

Node* Node::FindWithTag(std::string_view tag) {
    Node* found = nullptr;
    ForActiveNodes([&](Node* n) {
        if (n->tag_ != tag) return true;
        found = n;
        return false;
    });
    return found;
}

std::vector<Node*> Node::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> out;
    ForActiveNodes([&](Node* n) {
        if (n->tag_ == tag) out.push_back(n);
        return true;
    });
    return out;
}

void CloneMap::Add(const Object* original, Object* copy) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), original,
                               [](auto& p, const Object* o) { return p.first < o; });
    // Inserting at the lower bound keeps the pairs sorted for the binary search in Find. A
    // repeated original goes ahead of its older entry, so the newest copy is found.
    pairs_.insert(it, {original, copy});
}

Object* CloneMap::Find(const Object* original) const {
    if (!original) return nullptr;
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), original,
                               [](auto& p, const Object* o) { return p.first < o; });
    // Lower bound may land on a larger key, hence the equality test. Null for an unmapped object
    // lets Remap leave outside references as they are.
    return it != pairs_.end() && it->first == original ? it->second : nullptr;
}

void Destroy(Object* object, float delaySeconds) {
    // A null object is ignored, so callers need no check of their own.
    if (object) Runtime::Get().Destroy(object, delaySeconds);
}
void DestroyImmediate(Object* object) {
    if (object) Runtime::Get().DestroyImmediate(object);
}
Node* Instantiate(const Node* original, Node* parent) {
    return Runtime::Get().Instantiate(original, parent);
}
void DontDestroyOnLoad(Node* node) {
    if (node) Runtime::Get().DontDestroyOnLoad(node);
}

}  // namespace engine
