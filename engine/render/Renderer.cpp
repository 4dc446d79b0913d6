/*
 * Edits a line's points behind range checks and keeps the main material in slot 0 of the
 * renderer's list. SetPosition writes only to points that exist, so SetPositionCount or
 * SetPositions has to make room first.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>
#include <string>

namespace engine {

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    // Replaces slot 0 alone; further materials given through SetMaterials stay where they are.
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw std::invalid_argument("a line cannot have a negative point count");
    positions_.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("line point " + std::to_string(index) + " is out of range");
    positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("line point " + std::to_string(index) + " is out of range");
    return positions_[index];
}

}  // namespace engine
