// A named set of shader properties (floats, vectors, colours, textures) that graphics draw with.
#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    explicit Material(std::string shaderName = "UI/Default", std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shader) { shaderName_ = std::move(shader); }

    // True when any kind of property of that name was set.
    bool HasProperty(const std::string& property) const;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 when the property was never set.
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    // White when the property was never set.
    Color GetColor(const std::string& property) const;
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    Vector4 GetVector(const std::string& property) const;
    // Textures are referenced by asset name; empty when unset.
    void SetTexture(const std::string& property, std::string textureName) {
        textures_[property] = std::move(textureName);
    }
    std::string GetTexture(const std::string& property) const;

private:
    std::string shaderName_;
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::string> textures_;
};

}  // namespace engine
