#include "engine/assets/LayoutAsset.h"

#include <map>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

void ApplyAnimatorProperties(Component& component, const Json& properties) {
    auto& animator = static_cast<Animator&>(component);
    for (auto& [key, value] : properties.items()) {
        if (key != "controller") throw std::runtime_error("unknown property \"" + key + "\"");
        if (!value.is_string()) throw std::runtime_error("\"controller\" must be a resource path");
        const std::string path = value.get<std::string>();
        auto controller = Resources::Load<const AnimatorController>(path);
        if (!controller) throw std::runtime_error("no animator controller at \"" + path + "\"");
        animator.SetController(std::move(controller));
    }
}

std::map<std::string, LayoutProperties::Hook, std::less<>>& Hooks() {
    static std::map<std::string, LayoutProperties::Hook, std::less<>> hooks{
        {std::string(Animator::kTypeName), ApplyAnimatorProperties}};
    return hooks;
}

// The inactive holder of every template of a runtime, kept across scene loads.
struct TemplateHolder {
    explicit TemplateHolder(Runtime& rt) {
        Node* n = rt.CreateNode("[Templates]");
        rt.DontDestroyOnLoad(n);
        n->SetActive(false);
        node = n;
    }
    Ref<Node> node;
};

Node* Holder() {
    auto& holder = Runtime::Get().Service<TemplateHolder>();
    if (!holder.node) holder = TemplateHolder(Runtime::Get());
    return holder.node.Get();
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("layout " + where + ": " + what);
}

Vector3 ReadVector(const Json& v, const std::string& where, const char* key) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number())
        Fail(where, std::string("\"") + key + "\" must be an array of three numbers");
    return Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

void Build(const Json& j, Node& node, const std::string& where) {
    if (!j.is_object()) Fail(where, "a node must be a JSON object");
    for (auto& [key, value] : j.items()) {
        if (key == "name") {
            if (!value.is_string()) Fail(where, "\"name\" must be text");
        } else if (key == "active") {
            if (!value.is_boolean()) Fail(where, "\"active\" must be true or false");
            node.SetActive(value.get<bool>());
        } else if (key == "tag") {
            if (!value.is_string()) Fail(where, "\"tag\" must be text");
            node.SetTag(value.get<std::string>());
        } else if (key == "layer") {
            if (!value.is_number_integer()) Fail(where, "\"layer\" must be an integer");
            node.SetLayer(value.get<int>());
        } else if (key == "position") {
            node.SetLocalPosition(ReadVector(value, where, "position"));
        } else if (key == "rotation") {
            node.SetLocalEulerAngles(ReadVector(value, where, "rotation"));
        } else if (key == "scale") {
            node.SetLocalScale(ReadVector(value, where, "scale"));
        } else if (key == "components") {
            if (!value.is_array()) Fail(where, "\"components\" must be an array");
            for (auto& c : value) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    Fail(where, "a component needs a \"type\" text");
                std::string type = c["type"].get<std::string>();
                Component* made = ComponentRegistry::Create(type, node);
                if (!made) Fail(where, "unknown component class \"" + type + "\"");
                if (c.contains("enabled")) {
                    if (!c["enabled"].is_boolean())
                        Fail(where, type + ": \"enabled\" must be true or false");
                    made->SetEnabled(c["enabled"].get<bool>());
                }
                if (c.contains("properties")) {
                    if (!c["properties"].is_object())
                        Fail(where, type + ": \"properties\" must be an object");
                    try {
                        LayoutProperties::Apply(*made, c["properties"]);
                    } catch (const std::exception& e) {
                        Fail(where, type + ": " + e.what());
                    }
                }
            }
        } else if (key == "children") {
            if (!value.is_array()) Fail(where, "\"children\" must be an array");
            for (auto& child : value) {
                std::string name =
                    child.is_object() && child.contains("name") && child["name"].is_string()
                        ? child["name"].get<std::string>()
                        : "Node";
                Node* n = Node::Create(name, &node);
                Build(child, *n, where + "/" + name);
            }
        } else {
            Fail(where, "unknown key \"" + key + "\"");
        }
    }
}

}  // namespace

void LayoutProperties::Register(std::string className, Hook hook) {
    Hooks()[std::move(className)] = std::move(hook);
}

void LayoutProperties::Apply(Component& component, const Json& properties) {
    if (auto it = Hooks().find(component.TypeName()); it != Hooks().end()) {
        it->second(component, properties);
    } else if (auto* receiver = dynamic_cast<LayoutPropertyReceiver*>(&component)) {
        receiver->ApplyLayoutProperties(properties);
    } else if (!properties.empty()) {
        throw std::runtime_error("the class takes no layout properties");
    }
}

std::shared_ptr<LayoutAsset> LayoutAsset::Parse(std::string name, const std::string& json) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        Fail(name, std::string("malformed JSON: ") + e.what());
    }
    return FromJson(std::move(name), root);
}

std::shared_ptr<LayoutAsset> LayoutAsset::FromJson(std::string name, const Json& root) {
    std::shared_ptr<LayoutAsset> asset(new LayoutAsset(name));
    std::string rootName = root.is_object() && root.contains("name") && root["name"].is_string()
                               ? root["name"].get<std::string>()
                               : name;
    Node* node = Node::Create(rootName, Holder());
    try {
        Build(root, *node, name + ":" + rootName);
    } catch (...) {
        DestroyImmediate(node);
        throw;
    }
    asset->root_ = node;
    return asset;
}

LayoutAsset::~LayoutAsset() {
    OnRelease();
}

Node* LayoutAsset::Instantiate(Node* parent) const {
    Node* root = Root();
    if (!root) throw std::runtime_error("layout " + Name() + " is unloaded");
    return engine::Instantiate(root, parent);
}

void LayoutAsset::OnRelease() {
    if (Node* n = root_.Get(); n && Runtime::Current()) DestroyImmediate(n);
    root_.Reset();
}

}  // namespace engine
