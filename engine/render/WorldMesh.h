// A world-space triangle mesh held in memory (vertices, triangles, UVs, colours, normals), the
// filter that holds it on a node and the renderer that would draw it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class WorldMesh {
public:
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<Vector3>& Normals() const { return normals_; }

    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    // Throws std::out_of_range for an index past the vertices or a count not a multiple of 3.
    void SetTriangles(std::vector<int> triangles);
    void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    // One normal per vertex: the normalised sum of the faces that use it (zero for a vertex no
    // face uses, or whose faces have no area).
    void RecalculateNormals();
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
};

class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    std::shared_ptr<WorldMesh> mesh;
};

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
};

}  // namespace engine
