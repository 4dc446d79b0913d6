#include "framework/ext/ExTransform.h"

#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

using engine::Vector3;

void ExTransform::SetLocalPosition(Node* node, float x, float y, float z) {
    Present(node)->SetLocalPosition({x, y, z});
}

void ExTransform::SetLocalPositionX(Node* node, float x) {
    Vector3 p = Present(node)->LocalPosition();
    node->SetLocalPosition({x, p.y, p.z});
}

void ExTransform::SetLocalPositionY(Node* node, float y) {
    Vector3 p = Present(node)->LocalPosition();
    node->SetLocalPosition({p.x, y, p.z});
}

void ExTransform::SetLocalPositionZ(Node* node, float z) {
    Vector3 p = Present(node)->LocalPosition();
    node->SetLocalPosition({p.x, p.y, z});
}

void ExTransform::AddLocalPosition(Node* node, float x, float y, float z) {
    Present(node)->SetLocalPosition(node->LocalPosition() + Vector3{x, y, z});
}

void ExTransform::SetLocalScale(Node* node, float x, float y, float z) {
    Present(node)->SetLocalScale({x, y, z});
}

void ExTransform::SetLocalScaleX(Node* node, float x) {
    Vector3 s = Present(node)->LocalScale();
    node->SetLocalScale({x, s.y, s.z});
}

void ExTransform::SetLocalScaleY(Node* node, float y) {
    Vector3 s = Present(node)->LocalScale();
    node->SetLocalScale({s.x, y, s.z});
}

void ExTransform::SetLocalScaleZ(Node* node, float z) {
    Vector3 s = Present(node)->LocalScale();
    node->SetLocalScale({s.x, s.y, z});
}

std::string ExTransform::GetPath(const Node* node) {
    std::string path = Present(node)->Name();
    for (const Node* p = node->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void ExTransform::Reset(Node* node, bool local) {
    Present(node);
    if (local) {
        node->SetLocalPosition({});
        node->SetLocalRotation(engine::Quaternion::Identity());
        node->SetLocalScale(Vector3::One());
        return;
    }
    node->SetPosition({});
    node->SetRotation(engine::Quaternion::Identity());
    Vector3 local3 = node->LocalScale(), lossy = node->LossyScale();
    node->SetLocalScale({local3.x / lossy.x, local3.y / lossy.y, local3.z / lossy.z});
}

}  // namespace Vornex
