// Keep-waiting object: polled once per frame until it says stop. Apart from Task.h so that
// what only offers such an object (a scene load's operation) needs no task types.
#pragma once

namespace engine {

class KeepWaiting {
public:
    virtual ~KeepWaiting() = default;
    virtual bool keepWaiting() = 0;
};

}  // namespace engine
