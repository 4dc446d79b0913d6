// Binds a component's declared fields to descendant nodes by name: the per-class field table.
//
// A class lists its bound fields once, in declaration order:
//
//     class ItemCell : public Vornex::ComponentBase {
//         ENGINE_COMPONENT(ItemCell)
//         engine::Ref<engine::Node> disableImage;
//         engine::Ref<Image> iconImage;
//         std::vector<engine::Ref<Text>> countLabel;
//         BadgeGroup badge;  // a type declared with VORNEX_AUTO_SET_FIELDS
//         VORNEX_BIND_FIELDS(ItemCell, disableImage, iconImage, countLabel, badge)
//     };
//
// Field kinds follow the field's type: Ref<Node> takes the node, Ref<C> the node's component
// whose class name is C's, std::vector<Ref<...>> collects every node whose name contains the
// field's name, and an auto-set group is rebuilt from its own field table.
//
// Every single field is required of a view: CheckBoundFieldTable reports each that no node
// satisfies. A field the view may leave out is named with VORNEX_OPTIONAL_FIELDS.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Node.h"

namespace Vornex {

// A bound field that the nodes do not satisfy: the field (a group's as "group.field") and why.
struct FieldFault {
    std::string field;
    std::string problem;
};

// One descendant with its name converted to lower camel case.
struct BindingNode {
    engine::Node* node;
    std::string camelName;
};
// The descendants of the bound component's node, depth first, the node itself excluded.
using BindingScope = std::vector<BindingNode>;

// A node name as ExString.SnakeToLowerCamel converts it ("disable_image" gives disableImage).
std::string BindingCamelName(std::string_view name);
// Ordinal comparison ignoring case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Marks a group type whose fields are set from the descendants as a whole (an auto-set field).
template <class T>
concept AutoSetFieldGroup = requires {
    T::kAutoSetField;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<engine::Ref<T>>> : std::true_type {
    using Element = T;
};

template <class C>
C* ComponentByClassName(const engine::Node& node) {
    if constexpr (requires { C::kTypeName; }) {
        return dynamic_cast<C*>(node.GetComponent(C::kTypeName));
    } else {
        for (engine::Component* c : node.Components())
            if (typeid(*c) == typeid(C)) return static_cast<C*>(c);
        return nullptr;
    }
}

template <class M>
void BindSingle(M& field, const BindingScope& scope, std::string_view name) {
    using Element = typename IsRef<M>::Element;
    for (const BindingNode& entry : scope) {
        if (!EqualsIgnoreCase(entry.camelName, name)) continue;
        if constexpr (std::is_same_v<Element, engine::Node>)
            field = engine::Ref<engine::Node>(entry.node);
        else
            field = engine::Ref<Element>(ComponentByClassName<Element>(*entry.node));
        return;
    }
}

template <class C>
std::string ComponentTypeName() {
    if constexpr (requires { C::kTypeName; })
        return std::string(C::kTypeName);
    else
        return typeid(C).name();
}

template <class M>
void CheckSingle(const BindingScope& scope, std::string_view name, const std::string& field,
                 std::vector<FieldFault>& faults) {
    using Element = typename IsRef<M>::Element;
    for (const BindingNode& entry : scope) {
        if (!EqualsIgnoreCase(entry.camelName, name)) continue;
        if constexpr (!std::is_same_v<Element, engine::Node>)
            if (!ComponentByClassName<Element>(*entry.node))
                faults.push_back({field, "the node \"" + entry.node->Name() + "\" has no " +
                                             ComponentTypeName<Element>()});
        return;
    }
    faults.push_back({field, "no node named \"" + std::string(name) + "\""});
}

template <class Owner>
bool IsOptionalField(std::string_view name) {
    if constexpr (requires { Owner::kOptionalBoundFields; }) {
        for (std::string_view optional : Owner::kOptionalBoundFields)
            if (optional == name) return true;
    }
    return false;
}

template <class M>
void BindList(M& field, const BindingScope& scope, std::string_view name) {
    using Element = typename IsRefList<M>::Element;
    M list;
    for (const BindingNode& entry : scope) {
        if (entry.camelName.find(name) == std::string::npos) continue;
        if constexpr (std::is_same_v<Element, engine::Node>)
            list.emplace_back(entry.node);
        else
            list.emplace_back(entry.node->GetComponent<Element>());
    }
    field = std::move(list);
}

}  // namespace detail

// One row of a class's field table.
template <class Owner>
struct BoundField {
    const char* name;
    void (*bind)(Owner& owner, const BindingScope& scope, std::string_view name);
    // Adds a fault for each part of the field the scope does not satisfy; field is the name
    // to report. Lists are satisfied by no node at all.
    void (*check)(const BindingScope& scope, std::string_view name, const std::string& field,
                  std::vector<FieldFault>& faults);

    template <auto Member>
    static BoundField Make(const char* name);
};

template <class Owner>
template <auto Member>
BoundField<Owner> BoundField<Owner>::Make(const char* name) {
    using M = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member)>;
    constexpr bool single = detail::IsRef<M>::value;
    constexpr bool list = detail::IsRefList<M>::value;
    constexpr bool group = AutoSetFieldGroup<M>;
    static_assert(single || list || group,
                  "a bound field is a Ref<Node>, a Ref<Component>, a vector of them, or an "
                  "auto-set group");
    if constexpr (AutoSetFieldGroup<Owner>)
        static_assert(single, "the fields of an auto-set group are single Refs");
    return {name,
            [](Owner& owner, const BindingScope& scope, std::string_view fieldName) {
                auto& field = owner.*Member;
                if constexpr (group) {
                    static_assert(std::is_default_constructible_v<M>,
                                  "an auto-set group needs a parameterless constructor");
                    M fresh{};
                    fresh.BindAutoSetFields(scope);
                    field = std::move(fresh);
                } else if constexpr (list) {
                    detail::BindList(field, scope, fieldName);
                } else {
                    detail::BindSingle(field, scope, fieldName);
                }
            },
            [](const BindingScope& scope, std::string_view fieldName, const std::string& field,
               std::vector<FieldFault>& faults) {
                if constexpr (group)
                    M::CheckAutoSetFields(scope, field + ".", faults);
                else if constexpr (single)
                    detail::CheckSingle<M>(scope, fieldName, field, faults);
            }};
}

template <class Owner, std::size_t N>
void BindFieldTable(Owner& owner, const BindingScope& scope, const BoundField<Owner> (&fields)[N]) {
    for (const BoundField<Owner>& f : fields) f.bind(owner, scope, f.name);
}

// The faults of a whole table; prefix goes before each field's name. An optional field that
// the table does not hold is a fault of its own, so a misspelt one is not silently ignored.
template <class Owner, std::size_t N>
void CheckBoundFieldTable(const BindingScope& scope, const BoundField<Owner> (&fields)[N],
                          const std::string& prefix, std::vector<FieldFault>& faults) {
    for (const BoundField<Owner>& f : fields)
        if (!detail::IsOptionalField<Owner>(f.name))
            f.check(scope, f.name, prefix + f.name, faults);
    if constexpr (requires { Owner::kOptionalBoundFields; }) {
        for (std::string_view optional : Owner::kOptionalBoundFields) {
            bool listed = false;
            for (const BoundField<Owner>& f : fields) listed = listed || optional == f.name;
            if (!listed)
                faults.push_back({prefix + std::string(optional), "optional but not bound"});
        }
    }
}

}  // namespace Vornex

// Applies a macro to each argument, comma-separated (up to 256 arguments).
#define VORNEX_PARENS ()
#define VORNEX_EXPAND(...) \
    VORNEX_EXPAND4(VORNEX_EXPAND4(VORNEX_EXPAND4(VORNEX_EXPAND4(__VA_ARGS__))))
#define VORNEX_EXPAND4(...) \
    VORNEX_EXPAND3(VORNEX_EXPAND3(VORNEX_EXPAND3(VORNEX_EXPAND3(__VA_ARGS__))))
#define VORNEX_EXPAND3(...) \
    VORNEX_EXPAND2(VORNEX_EXPAND2(VORNEX_EXPAND2(VORNEX_EXPAND2(__VA_ARGS__))))
#define VORNEX_EXPAND2(...) \
    VORNEX_EXPAND1(VORNEX_EXPAND1(VORNEX_EXPAND1(VORNEX_EXPAND1(__VA_ARGS__))))
#define VORNEX_EXPAND1(...) __VA_ARGS__
#define VORNEX_FOR_EACH(macro, cls, ...) \
    __VA_OPT__(VORNEX_EXPAND(VORNEX_FOR_EACH_HELPER(macro, cls, __VA_ARGS__)))
#define VORNEX_FOR_EACH_HELPER(macro, cls, a1, ...) \
    macro(cls, a1) __VA_OPT__(, VORNEX_FOR_EACH_AGAIN VORNEX_PARENS(macro, cls, __VA_ARGS__))
#define VORNEX_FOR_EACH_AGAIN() VORNEX_FOR_EACH_HELPER

#define VORNEX_BOUND_FIELD_(Class, field) ::Vornex::BoundField<Class>::Make<&Class::field>(#field)

// Declares the bound fields of a ComponentBase subclass, in declaration order.
#define VORNEX_BIND_FIELDS(Class, ...)                                               \
protected:                                                                           \
    static const auto& BoundFieldTable() {                                           \
        static const ::Vornex::BoundField<Class> fields[] = {                        \
            VORNEX_FOR_EACH(VORNEX_BOUND_FIELD_, Class, __VA_ARGS__)};               \
        return fields;                                                               \
    }                                                                                \
    void BindFields(const ::Vornex::BindingScope& scope) override {                  \
        ::Vornex::BindFieldTable(*this, scope, BoundFieldTable());                   \
    }                                                                                \
    void CheckFields(const ::Vornex::BindingScope& scope,                            \
                     std::vector<::Vornex::FieldFault>& faults) const override {     \
        ::Vornex::CheckBoundFieldTable<Class>(scope, BoundFieldTable(), "", faults); \
    }                                                                                \
                                                                                     \
private:

// Names the bound fields that a view may leave out (they stay null when it does).
#define VORNEX_OPTIONAL_FIELDS(Class, ...)                                 \
public:                                                                    \
    static constexpr std::string_view kOptionalBoundFields[] = {           \
        VORNEX_FOR_EACH(VORNEX_OPTIONAL_FIELD_NAME_, Class, __VA_ARGS__)}; \
                                                                           \
private:
#define VORNEX_OPTIONAL_FIELD_NAME_(Class, field) std::string_view(#field)

// Declares a group type whose listed fields are set together when a component binds it.
#define VORNEX_AUTO_SET_FIELDS(Group, ...)                                                         \
public:                                                                                            \
    static constexpr bool kAutoSetField = true;                                                    \
    static const auto& AutoSetFieldTable() {                                                       \
        static const ::Vornex::BoundField<Group> fields[] = {                                      \
            VORNEX_FOR_EACH(VORNEX_BOUND_FIELD_, Group, __VA_ARGS__)};                             \
        return fields;                                                                             \
    }                                                                                              \
    void BindAutoSetFields(const ::Vornex::BindingScope& scope) {                                  \
        ::Vornex::BindFieldTable(*this, scope, AutoSetFieldTable());                               \
    }                                                                                              \
    static void CheckAutoSetFields(const ::Vornex::BindingScope& scope, const std::string& prefix, \
                                   std::vector<::Vornex::FieldFault>& faults) {                    \
        ::Vornex::CheckBoundFieldTable<Group>(scope, AutoSetFieldTable(), prefix, faults);         \
    }
