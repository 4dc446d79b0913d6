// Declares a presenter's bound fields once: the binding table, and the children a view
// synthesized in code gets so that every bound field finds its node.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Node.h"
#include "framework/component/FieldBinding.h"

namespace Vornex {

// One child of the synthesized view per bound field, named as the field and carrying a
// component of the field's type; auto-set groups bind their own fields and get none.
template <class M>
void SynthesizeViewField(engine::Node& root, const char* name) {
    auto add = [&]<class C>() {
        engine::Node* child = engine::Node::Create(name, &root);
        if constexpr (!std::is_same_v<C, engine::Node> && std::is_base_of_v<engine::Component, C> &&
                      !std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            child->AddComponent<C>();
    };
    if constexpr (detail::IsRef<M>::value)
        add.template operator()<typename detail::IsRef<M>::Element>();
    else if constexpr (detail::IsRefList<M>::value)
        add.template operator()<typename detail::IsRefList<M>::Element>();
}

}  // namespace Vornex

#define VORNEX_SYNTH_FIELD_(Class, field)                                                        \
    (::Vornex::SynthesizeViewField<std::remove_cvref_t<decltype(std::declval<Class&>().field)>>( \
         root, #field),                                                                          \
     0)

// Use in place of VORNEX_BIND_FIELDS in presenters that a view may be synthesized for.
#define VORNEX_PRESENTER_FIELDS(Class, ...)                            \
public:                                                                \
    static void SynthesizeViewFields(::engine::Node& root) {           \
        (void)std::initializer_list<int>{                              \
            VORNEX_FOR_EACH(VORNEX_SYNTH_FIELD_, Class, __VA_ARGS__)}; \
    }                                                                  \
    VORNEX_BIND_FIELDS(Class, __VA_ARGS__)
