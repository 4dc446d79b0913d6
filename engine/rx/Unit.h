// The empty value of streams that only signal that something happened.
#pragma once

namespace engine::rx {

struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace engine::rx
