// Base of every engine object (nodes, components): a name and a liveness token.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectToken {
    Object* object = nullptr;
    std::uint64_t instanceId = 0;  // kept after destruction, for error messages
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once the object has been destroyed (immediately or at the end of a frame). Read
    // from the object itself: a pass over many objects need not load each one's token too.
    bool IsDestroyed() const { return destroyed_; }
    std::uint64_t InstanceId() const { return id_; }
    const std::shared_ptr<ObjectToken>& Token() const { return token_; }

protected:
    // Called by the owner when the object leaves the world; Refs read null from here on.
    void MarkDestroyed() {
        token_->object = nullptr;
        destroyed_ = true;
    }

private:
    std::shared_ptr<ObjectToken> token_;
    std::uint64_t id_;
    bool destroyed_ = false;
};

}  // namespace engine
