// Reads and writes a node's local position and scale one component at a time; paths and resets.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

class ExTransform {
public:
    ExTransform() = delete;
    using Node = engine::Node;
    using Vector3 = engine::Vector3;

    static bool IsNull(const Node* node) { return !node || node->IsDestroyed(); }
    static bool IsNotNull(const Node* node) { return !IsNull(node); }

    // (0, 0, 0) for a missing node.
    static Vector3 LocalPosition(const Node* node) {
        return IsNull(node) ? Vector3{} : node->LocalPosition();
    }
    static float LocalX(const Node* node) { return LocalPosition(node).x; }
    static float LocalY(const Node* node) { return LocalPosition(node).y; }
    static float LocalZ(const Node* node) { return LocalPosition(node).z; }
    static void SetLocalPosition(Node* node, float x, float y, float z = 0);
    static void SetLocalPositionX(Node* node, float x);
    static void SetLocalPositionY(Node* node, float y);
    static void SetLocalPositionZ(Node* node, float z);
    static void AddLocalPosition(Node* node, float x, float y, float z = 0);
    static Vector3 LocalScale(const Node* node) { return Present(node)->LocalScale(); }
    static void SetLocalScale(Node* node, float scale) { SetLocalScale(node, scale, scale, scale); }
    static void SetLocalScale(Node* node, float x, float y, float z);
    static void SetLocalScaleX(Node* node, float x);
    static void SetLocalScaleY(Node* node, float y);
    static void SetLocalScaleZ(Node* node, float z);
    // "root/panel/button".
    static std::string GetPath(const Node* node);
    // Local: zero position, no rotation, unit scale. World: the same in world space, the local
    // scale divided by the accumulated one so the accumulated scale becomes 1.
    static void Reset(Node* node, bool local = false);

private:
    // Defined here: the inline readers above instantiate it wherever they are used.
    template <class T>
    static T* Present(T* node) {
        if (!node || node->IsDestroyed()) throw ArgumentNullError("transform");
        return node;
    }
};

}  // namespace Vornex
