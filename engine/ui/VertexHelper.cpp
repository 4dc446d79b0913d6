/*
 * Gathers vertices and the indices that join them into triangles, then copies both into a Mesh.
 * Mesh effects read the shape through GetUIVertexStream and put it back through
 * AddUIVertexTriangleStream. That round trip unshares corners: a quad of 4 vertices and 6 indices
 * comes back as 6 of each.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace engine {

VertexHelper::VertexHelper(const Mesh& mesh) : vertices_(mesh.vertices), indices_(mesh.triangles) {}

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

// All three indices are checked before any is stored, so a throw leaves the index list as it was.
void VertexHelper::AddTriangle(int i0, int i1, int i2) {
    int n = CurrentVertCount();
    for (int i : {i0, i1, i2})
        if (i < 0 || i >= n)
            throw std::out_of_range("VertexHelper::AddTriangle: index " + std::to_string(i) +
                                    " of " + std::to_string(n) + " vertices");
    indices_.insert(indices_.end(), {i0, i1, i2});
}

// The corners go in first because AddTriangle rejects indices of vertices not yet present. With 4
// vertices already held, the triangles are 4,5,6 and 6,7,4.
void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    int start = CurrentVertCount();
    for (const auto& v : quad) vertices_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    if (stream.size() % 3 != 0)
        throw std::invalid_argument(
            "VertexHelper::AddUIVertexTriangleStream: " + std::to_string(stream.size()) +
            " vertices is not a whole number of triangles");
    vertices_ = stream;
    indices_.resize(stream.size());
    for (std::size_t i = 0; i < stream.size(); ++i) indices_[i] = static_cast<int>(i);
}

// Indices are looked up without a range check, so a mesh given to the constructor must hold valid
// ones.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) stream.push_back(vertices_[i]);
}

void VertexHelper::FillMesh(Mesh& mesh) const {
    mesh.vertices = vertices_;
    mesh.triangles = indices_;
}

}  // namespace engine
