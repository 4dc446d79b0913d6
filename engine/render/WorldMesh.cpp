/*
 * Checks a mesh's triangle indices and works out smooth normals, one per vertex. The vertices must
 * be in place before SetTriangles, which checks indices against them.
 */
#include "engine/render/WorldMesh.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void WorldMesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::out_of_range("WorldMesh::SetTriangles: the index count is no multiple of 3");
    // Every index is checked before the move, so a throw leaves the old triangles in place.
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size())
            throw std::out_of_range("WorldMesh::SetTriangles: an index past the vertices");
    triangles_ = std::move(triangles);
}

void WorldMesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3{});
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // The cross product is left unnormalized; its length is twice the triangle's area, so
        // larger faces pull a shared vertex's normal further.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        for (std::size_t v : {a, b, c}) normals_[v] = normals_[v] + face;
    }
    for (auto& n : normals_) {
        float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A vertex in no triangle, or only in flat ones without area, gets a zero normal instead
        // of a division by zero.
        n = length > 1e-12f ? Vector3{n.x / length, n.y / length, n.z / length} : Vector3{};
    }
}

void WorldMesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    colors_.clear();
    normals_.clear();
}

}  // namespace engine
