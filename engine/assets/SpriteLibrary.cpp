#include "engine/assets/SpriteLibrary.h"

#include <exception>

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Current() {
    return Runtime::Get().Service<SpriteLibrary>();
}

void SpriteLibrary::Register(const std::string& name, std::shared_ptr<Texture2D> texture) {
    missing_.erase(name);
    if (texture)
        registered_[name] = std::move(texture);
    else
        registered_.erase(name);
}

void SpriteLibrary::Unregister(const std::string& name) {
    registered_.erase(name);
    missing_.erase(name);
}

std::shared_ptr<Texture2D> SpriteLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = registered_.find(name); it != registered_.end()) {
        if (!it->second->IsDestroyed()) return it->second;
        registered_.erase(it);  // unloaded with its bundle
    }
    // Misses are remembered: images ask every frame and the folder does not change under us.
    if (missing_.count(name)) return nullptr;
    try {
        if (auto texture = Resources::Load<Texture2D>(name)) return texture;
    } catch (const std::exception& e) {
        Log::Error("sprite " + name + ": " + e.what());
    }
    missing_.insert(name);
    return nullptr;
}

}  // namespace engine
