// A material: a shader name and named float, vector, colour and texture properties.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Each property is reached by name and type together: the getter must match the setter's type, or
// it returns its default. The main colour and texture are ordinary entries under fixed names, so
// they can also be changed through SetColor and SetTexture.
class Material {
public:
    explicit Material(std::string shaderName = "Default", std::string name = {});
    // A copy gets its own property maps, but its texture pointers refer to the same Texture
    // objects as the source.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    // Leaves name_ alone, even when it was taken from the shader: Material("A") set to shader "B"
    // is still named "A".
    void SetShaderName(std::string shader) { shaderName_ = std::move(shader); }

    // Missing properties read as zero (white for colours, none for textures).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The "_Color" and "_MainTex" properties.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

private:
    // Must stay declared before name_, whose initializer reads it.
    std::string shaderName_;
    std::string name_;
    // std::less<> lets find and count take a string_view without building a std::string.
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
