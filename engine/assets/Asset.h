// Base of loaded assets (text, pictures, layouts, clips): a name and a release that nulls Refs.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unloads the asset: it reads as destroyed and Refs to it read null. Holders of a
    // shared_ptr keep the memory, not the asset.
    void Release() {
        if (IsDestroyed()) return;
        OnRelease();
        MarkDestroyed();
    }

protected:
    virtual void OnRelease() {}

private:
    std::string name_;
};

}  // namespace engine
