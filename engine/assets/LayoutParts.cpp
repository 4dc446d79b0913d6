/*
 * Rewrites layout JSON so that references to shared parts and styles become plain nodes and
 * components. NamesAny tells cheaply whether a layout needs this, SharedLibrary supplies the
 * definitions, and Expand does the work through an Expander. A node naming a part is expanded in
 * three moves: the part is resolved, the node's own keys are laid over it, and the result is
 * resolved again for styles and children. The input values are not changed; results are built as
 * new dictionaries and lists.
 */
#include "engine/assets/LayoutParts.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("layout " + where + ": " + what);
}

const JsonDict* DictOf(const JsonValue& value) {
    return value.IsDict() ? value.AsDict().get() : nullptr;
}

// A missing section and one that is no object both give null, so a later lookup ends in the "no
// part named" or "no style named" error.
const JsonDict* Section(const JsonValue& library, const char* key) {
    const JsonDict* root = DictOf(library);
    const JsonValue* section = root ? root->Find(key) : nullptr;
    return section ? DictOf(*section) : nullptr;
}

// Keys of b over a copy of a.
JsonDict MergeProperties(const JsonDict& a, const JsonDict& b) {
    JsonDict merged = a;
    // The merge is one level deep: {"a": 1, "b": 2} under {"b": 3} gives {"a": 1, "b": 3}, while a
    // nested object is replaced whole.
    for (const auto& [key, value] : b) merged.Set(key, value);
    return merged;
}

// Holds pointers into the library, which must outlive the expander.
class Expander {
public:
    explicit Expander(const JsonValue& library)
        : styles_(Section(library, "styles")), parts_(Section(library, "parts")) {}

    JsonValue Node(const JsonValue& node, const std::string& where) {
        const JsonDict* dict = DictOf(node);
        // A value that is no object passes through unchanged, leaving Build to report it with its
        // node path.
        if (!dict) return node;
        const JsonValue* part = dict->Find("part");
        if (!part) return Resolved(*dict, where);
        if (!part->IsString()) Fail(where, "\"part\" must be a text");
        const std::string& name = part->AsString();
        const JsonValue* found = parts_ ? parts_->Find(name) : nullptr;
        if (!found || !found->IsDict()) Fail(where, "no part named \"" + name + "\"");
        // The list holds the parts being expanded right now, so a chain such as A, B, A is stopped
        // before it recurses forever. Because names are popped afterwards, siblings may still use
        // the same part.
        for (const std::string& open : opening_)
            if (open == name) Fail(where, "part \"" + name + "\" names itself");
        opening_.push_back(name);
        JsonValue base = Node(*found, where + "<" + name + ">");
        opening_.pop_back();
        JsonDict own = *dict;
        own.Erase("part");
        // The part's own styles are already folded into its properties here. A style the node adds
        // to a part's component therefore goes beneath them: if the part sets size 10 and the
        // added style says 20, the result is 10.
        return Resolved(Overlay(*base.AsDict(), own), where);
    }

private:
    // The node's components with their styles applied, its children expanded.
    JsonValue Resolved(const JsonDict& node, const std::string& where) {
        JsonDict out;
        for (const auto& [key, value] : node) {
            if (key == "components" && value.IsList()) {
                JsonList components;
                for (const JsonValue& component : *value.AsList())
                    components.push_back(Component(component, where));
                out.Set(key, JsonValue(std::move(components)));
            } else if (key == "children" && value.IsList()) {
                JsonList children;
                for (const JsonValue& child : *value.AsList()) {
                    const JsonDict* c = DictOf(child);
                    const JsonValue* name = c ? c->Find("name") : nullptr;
                    // The name is added to the path only for error messages; an unnamed child
                    // shows as "?".
                    children.push_back(Node(
                        child, where + "/" + (name && name->IsString() ? name->AsString() : "?")));
                }
                out.Set(key, JsonValue(std::move(children)));
            } else {
                out.Set(key, value);
            }
        }
        return JsonValue(std::move(out));
    }

    JsonValue Component(const JsonValue& component, const std::string& where) {
        const JsonDict* dict = DictOf(component);
        const JsonValue* style = dict ? dict->Find("style") : nullptr;
        // Components without a style, and values that are no objects, are returned as they are.
        if (!style) return component;
        if (!style->IsString()) Fail(where, "\"style\" must be a text");
        const JsonValue* found = styles_ ? styles_->Find(style->AsString()) : nullptr;
        if (!found || !found->IsDict()) Fail(where, "no style named \"" + style->AsString() + "\"");
        JsonDict out = *dict;
        out.Erase("style");
        const JsonValue* own = dict->Find("properties");
        const JsonDict* ownProperties = own ? DictOf(*own) : nullptr;
        if (own && !ownProperties) Fail(where, "\"properties\" must be an object");
        // The style is the lower layer, so a property written on the component wins over the same
        // key in the style.
        out.Set("properties", JsonValue(MergeProperties(
                                  *found->AsDict(), ownProperties ? *ownProperties : JsonDict())));
        return JsonValue(std::move(out));
    }

    // The node's keys over the part's: components by type, children by name.
    static JsonDict Overlay(const JsonDict& base, const JsonDict& own) {
        JsonDict out = base;
        for (const auto& [key, value] : own) {
            const JsonValue* under = base.Find(key);
            // Lists are merged only when both sides have one; otherwise the node's value replaces
            // the part's.
            if (key == "components" && under && under->IsList() && value.IsList()) {
                out.Set(key, JsonValue(MergeList(*under->AsList(), *value.AsList(), "type")));
            } else if (key == "children" && under && under->IsList() && value.IsList()) {
                out.Set(key, JsonValue(MergeList(*under->AsList(), *value.AsList(), "name")));
            } else {
                out.Set(key, value);
            }
        }
        return out;
    }

    // Base items keep their order and unmatched ones are appended: base [A, B] with own [B, C]
    // gives A, merged B, C. The search covers items appended earlier, so two own entries with an
    // equal key value end up as one.
    static JsonList MergeList(const JsonList& base, const JsonList& own, const char* key) {
        JsonList out = base;
        for (const JsonValue& item : own) {
            const JsonDict* dict = DictOf(item);
            const JsonValue* id = dict ? dict->Find(key) : nullptr;
            bool merged = false;
            for (JsonValue& existing : out) {
                const JsonDict* e = DictOf(existing);
                const JsonValue* eid = e ? e->Find(key) : nullptr;
                // An item without the key never matches and is appended.
                if (!id || !eid || !(*id == *eid)) continue;
                if (std::string(key) == "type") {
                    JsonDict combined = *e;
                    for (const auto& [k, v] : *dict) {
                        const JsonValue* p = e->Find(k);
                        // Only the properties are merged key by key; other keys, such as
                        // "enabled", take the node's value.
                        if (k == "properties" && p && p->IsDict() && v.IsDict())
                            combined.Set(k, JsonValue(MergeProperties(*p->AsDict(), *v.AsDict())));
                        else
                            combined.Set(k, v);
                    }
                    existing = JsonValue(std::move(combined));
                } else {
                    // Children merge by the same rules as the node itself, so overrides reach down
                    // to any depth by name.
                    existing = JsonValue(Overlay(*e, *dict));
                }
                merged = true;
                break;
            }
            if (!merged) out.push_back(item);
        }
        return out;
    }

    const JsonDict* styles_;
    const JsonDict* parts_;
    std::vector<std::string> opening_;
};

bool NamesAnyIn(const JsonValue& value) {
    if (value.IsList()) {
        for (const JsonValue& item : *value.AsList())
            if (NamesAnyIn(item)) return true;
        return false;
    }
    const JsonDict* dict = DictOf(value);
    if (!dict) return false;
    if (dict->Contains("part") || dict->Contains("style")) return true;
    // Only children and components are searched, so a component property that happens to be called
    // "style" does not trigger an expansion.
    for (const auto& [key, item] : *dict)
        if ((key == "children" || key == "components") && NamesAnyIn(item)) return true;
    return false;
}

}  // namespace

JsonValue LayoutParts::Expand(const JsonValue& layout, const JsonValue& library,
                              const std::string& where) {
    return Expander(library).Node(layout, where);
}

bool LayoutParts::NamesAny(const JsonValue& layout) {
    return NamesAnyIn(layout);
}

JsonValue LayoutParts::SharedLibrary() {
    auto asset = Resources::Load<JsonAsset>("LayoutParts/Shared");
    // With no such resource the library is empty, and the first part or style named in a layout
    // fails with its name.
    return asset ? asset->Value() : JsonValue(JsonDict());
}

}  // namespace engine
