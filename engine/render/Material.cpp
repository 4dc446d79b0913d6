/*
 * Stores a material's properties in four separate maps, one per type, so one name may hold a float
 * and a colour at once without either replacing the other. Setters add or overwrite; getters never
 * insert a missing name.
 */
#include "engine/render/Material.h"

namespace engine {

// An empty name falls back to the shader's. It reads shaderName_, not the parameter, which has
// already been moved from.
Material::Material(std::string shaderName, std::string name)
    : shaderName_(std::move(shaderName)), name_(name.empty() ? shaderName_ : std::move(name)) {}

void Material::SetFloat(std::string_view p, float v) {
    floats_.insert_or_assign(std::string(p), v);
}
float Material::GetFloat(std::string_view p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetVector(std::string_view p, Vector4 v) {
    vectors_.insert_or_assign(std::string(p), v);
}
Vector4 Material::GetVector(std::string_view p) const {
    auto it = vectors_.find(p);
    return it == vectors_.end() ? Vector4{} : it->second;
}
void Material::SetColor(std::string_view p, Color v) {
    colors_.insert_or_assign(std::string(p), v);
}
Color Material::GetColor(std::string_view p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::White() : it->second;
}
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
    // A null texture is stored too, so HasProperty then reports true although GetTexture returns
    // null.
    textures_.insert_or_assign(std::string(p), std::move(t));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second;
}
bool Material::HasProperty(std::string_view p) const {
    return floats_.count(p) || vectors_.count(p) || colors_.count(p) || textures_.count(p);
}

}  // namespace engine
