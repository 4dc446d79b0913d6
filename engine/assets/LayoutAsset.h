// A layout: a node tree read from JSON, kept as an inactive template to Instantiate.
//
// Format (every key optional except where said):
//   { "name": "Root", "active": true, "tag": "Untagged", "layer": 0,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//     "components": [ { "type": "ClassName" (required), "enabled": true,
//                       "properties": { ... } } ],
//     "children": [ <node>, ... ] }
// Components are made by class name through ComponentRegistry. Their "properties" go to
// the hook registered for the class with LayoutProperties::Register, else to the
// component's own ApplyLayoutProperties when it derives from LayoutPropertyReceiver.
// Properties land in the template, so they must live in fields the component's copy
// constructor copies; the template itself never wakes (its holder node is inactive).
//
// Built-in properties:
//   Animator: { "controller": "Animation/Window" } binds the animator controller at that
//             resource path (Resources, JSON as AnimatorController::LoadFromJson reads).
//   The UI components' (rect transforms, canvases, images, labels, buttons, masks, scroll
//   views, layout groups, fitters): engine/ui/UiLayoutProperties.cpp, one table per class.
//   Colours are "#RRGGBB" or "#RRGGBBAA"; a node a property names (a scroll view's
//   "content") is a path below the component's node, found once the whole tree stands.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"

namespace engine {

// Implemented by components that read their own layout properties.
class LayoutPropertyReceiver {
public:
    virtual ~LayoutPropertyReceiver() = default;
    virtual void ApplyLayoutProperties(const JsonDict& properties) = 0;
};

class LayoutProperties {
public:
    using Hook = std::function<void(Component&, const JsonDict&)>;
    static void Register(std::string className, Hook hook);
    template <class T>
    static void Register(std::function<void(T&, const JsonDict&)> hook) {
        Register(std::string(T::kTypeName),
                 [hook](Component& c, const JsonDict& p) { hook(static_cast<T&>(c), p); });
    }
    // Throws when the component takes no properties and some were given.
    static void Apply(Component& component, const JsonDict& properties);
    // Runs step once the whole template stands (for properties naming other nodes of it); an
    // error it throws names the node whose properties asked. Outside a build it runs at once.
    static void AfterBuild(std::function<void()> step);
};

class LayoutAsset : public Asset {
public:
    // Builds the template in the current runtime. Throws std::runtime_error naming the
    // node path for malformed JSON, wrong value kinds or unknown component classes.
    // Nodes nest at most Json::kMaxDepth / 2 levels.
    static std::shared_ptr<LayoutAsset> Parse(std::string name, std::string_view json);
    static std::shared_ptr<LayoutAsset> FromJson(std::string name, const JsonValue& root);
    ~LayoutAsset() override;

    // The template root; null once released or its runtime is gone.
    Node* Root() const { return root_.Get(); }
    // A live copy under parent (or as a scene root), like Instantiate of any template.
    Node* Instantiate(Node* parent = nullptr) const;

protected:
    void OnRelease() override;

private:
    explicit LayoutAsset(std::string name) : Asset(std::move(name)) {}
    Ref<Node> root_;
};

}  // namespace engine
