#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : shaderName_(std::move(shaderName)), name_(std::move(name)) {}

bool Material::HasProperty(const std::string& p) const {
    return floats_.count(p) || colors_.count(p) || vectors_.count(p) || textures_.count(p);
}

float Material::GetFloat(const std::string& p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::White() : it->second;
}

Vector4 Material::GetVector(const std::string& p) const {
    auto it = vectors_.find(p);
    return it == vectors_.end() ? Vector4{} : it->second;
}

std::string Material::GetTexture(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? std::string() : it->second;
}

}  // namespace engine
