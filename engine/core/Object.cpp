/*
 * Ids come from one atomic counter, so objects built on different threads get distinct ids.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextId{1};
}

Object::Object() : token_(std::make_shared<ObjectToken>()), id_(nextId++) {
    token_->object = this;
    token_->instanceId = id_;
}

Object::~Object() {
    token_->object = nullptr;
}

}  // namespace engine
