/*
 * Turns a failed Ref dereference into an exception whose text tells a destroyed target from a null
 * Ref by the token.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace engine::detail {

void ThrowMissingReference(const std::type_info& type, const ObjectToken* token) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (token)
        throw MissingReferenceError("Ref<" + name + "> used after destroy (instance " +
                                    std::to_string(token->instanceId) + ")");
    throw MissingReferenceError("Ref<" + name + "> used while null");
}

}  // namespace engine::detail
