// A member that a copied component starts without (registrations, listeners, owners).
#pragma once

namespace Vornex {

template <class T>
struct Unshared {
    T value{};
    Unshared() = default;
    Unshared(const Unshared&) {}
    Unshared& operator=(const Unshared&) { return *this; }
};

}  // namespace Vornex
