// Builds a graphic's mesh: vertices and triangles, readable as a triangle stream for mesh effects.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;

    static UIVertex Simple() { return {}; }
    bool operator==(const UIVertex&) const = default;
};

// The drawable result of a graphic's rebuild.
struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<int> triangles;
    void Clear() {
        vertices.clear();
        triangles.clear();
    }
};

class VertexHelper {
public:
    VertexHelper() = default;
    // Starts from an existing mesh.
    explicit VertexHelper(const Mesh& mesh);

    void Clear();
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }
    UIVertex PopulateUIVertex(int index) const { return vertices_.at(index); }
    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_.at(index); }
    void SetUIVertex(const UIVertex& vertex, int index) { vertices_.at(index) = vertex; }

    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
        AddVert(position, color, Vector4{uv0.x, uv0.y, 0, 0});
    }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    // Indices refer to vertices already added.
    void AddTriangle(int i0, int i1, int i2);
    // Four corners in order; adds two triangles (0,1,2) and (2,3,0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Every three vertices form a triangle; replaces the helper's contents.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // The vertices as a triangle stream: three per triangle, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
