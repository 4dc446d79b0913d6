/*
 * Turns layout JSON into a node tree that serves as a template, and makes live copies of it on
 * request. FromJson first expands shared parts and styles, then Build walks the result, creating
 * nodes and components and handing each component's properties to LayoutProperties::Apply. Steps
 * that property code defers through AfterBuild collect in a per-thread list and run once the tree
 * is complete. Templates hang under one inactive holder node per runtime, and a failed build
 * removes its half-made tree before the error leaves.
 */
#include "engine/assets/LayoutAsset.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/LayoutParts.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/json/Json.h"
#include "engine/json/JsonConvert.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

void ApplyAnimatorProperties(Component& component, const JsonDict& properties) {
    auto& animator = static_cast<Animator&>(component);
    for (auto& [key, value] : properties) {
        // Unknown keys are refused, so a misspelt property surfaces as a layout error instead of
        // being ignored.
        if (key != "controller") throw std::runtime_error("unknown property \"" + key + "\"");
        if (!value.IsString()) throw std::runtime_error("\"controller\" must be a resource path");
        const std::string& path = value.AsString();
        auto controller = Resources::Load<const AnimatorController>(path);
        if (!controller) throw std::runtime_error("no animator controller at \"" + path + "\"");
        animator.SetController(std::move(controller));
    }
}

// The table is local to the function so that it exists whenever a hook is registered, even during
// static initialisation. One hook is kept per class name.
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
    // If the holder node has been destroyed, the Ref reads null and a new holder is made in its
    // place.
    if (!holder.node) holder = TemplateHolder(Runtime::Get());
    return holder.node.Get();
}

// Steps hooks left for when the template stands, with where they were asked for.
struct PendingStep {
    std::string where;
    std::function<void()> step;
};
thread_local std::vector<PendingStep>* pendingSteps =
    nullptr;  // of the build running on this thread

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("layout " + where + ": " + what);
}

// Where a node lies: the names from the root, joined only when an error needs them, so a deep
// tree costs no text per node.
class NodePath {
public:
    // The root name goes in at once and each Push in Build is matched by a Pop, so the list is
    // never empty. An exception skips the Pop, which does no harm since the whole path is then
    // dropped.
    explicit NodePath(std::string root) { names_.push_back(std::move(root)); }
    void Push(const std::string& name) { names_.push_back(name); }
    void Pop() { names_.pop_back(); }
    std::size_t Depth() const { return names_.size(); }
    std::string Text() const {
        std::string out = names_.front();
        for (std::size_t i = 1; i < names_.size(); ++i) out += "/" + names_[i];
        return out;
    }
    [[noreturn]] void Fail(const std::string& what) const { engine::Fail(Text(), what); }

private:
    std::vector<std::string> names_;
};

// Each level of nodes is two levels of JSON (the node and its "children" list).
constexpr std::size_t kMaxNodeDepth = Json::kMaxDepth / 2;

// Accepts exactly three integer or floating-point values. A conversion error is rethrown with the
// node path and key, so the message points at the place in the layout.
Vector3 ReadVector(const JsonValue& v, const NodePath& where, const char* key) {
    auto& list = v.AsList();
    auto number = [](const JsonValue& n) { return n.IsInteger() || n.IsDouble(); };
    if (!list || list->size() != 3 || !number((*list)[0]) || !number((*list)[1]) ||
        !number((*list)[2]))
        where.Fail(std::string("\"") + key + "\" must be an array of three numbers");
    try {
        return Vector3(JsonConvert::ToFloat((*list)[0]), JsonConvert::ToFloat((*list)[1]),
                       JsonConvert::ToFloat((*list)[2]));
    } catch (const JsonConvertError& e) {
        where.Fail(std::string("\"") + key + "\": " + e.what());
    }
}

// Gives null for a value that is no object, for a missing name and for a name that isn't text;
// callers then fall back to a default, and Build itself reports the wrong kinds.
const std::string* NameOf(const JsonValue& node) {
    auto& dict = node.AsDict();
    auto* name = dict ? dict->Find("name") : nullptr;
    return name && name->IsString() ? &name->AsString() : nullptr;
}

// Fills a node that already exists, and recurses for children. Each key is applied as the
// dictionary yields it, so a failure can leave the node partly set up; FromJson cleans that up by
// destroying the root.
void Build(const JsonValue& j, Node& node, NodePath& where) {
    auto& dict = j.AsDict();
    if (!dict) where.Fail("a node must be a JSON object");
    // The root counts as depth 1, since its name is in the path from the start. Checking before
    // the keys are read bounds the recursion.
    if (where.Depth() > kMaxNodeDepth)
        where.Fail("nodes nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
    for (auto& [key, value] : *dict) {
        if (key == "name") {
            if (!value.IsString()) where.Fail("\"name\" must be text");
        } else if (key == "active") {
            if (!value.IsBool()) where.Fail("\"active\" must be true or false");
            node.SetActive(value.AsBool());
        } else if (key == "tag") {
            if (!value.IsString()) where.Fail("\"tag\" must be text");
            node.SetTag(value.AsString());
        } else if (key == "layer") {
            if (!value.IsInteger() || value.AsInteger() < INT32_MIN ||
                value.AsInteger() > INT32_MAX)
                where.Fail("\"layer\" must be an integer");
            node.SetLayer(static_cast<int>(value.AsInteger()));
        } else if (key == "position") {
            node.SetLocalPosition(ReadVector(value, where, "position"));
        } else if (key == "rotation") {
            node.SetLocalEulerAngles(ReadVector(value, where, "rotation"));
        } else if (key == "scale") {
            node.SetLocalScale(ReadVector(value, where, "scale"));
        } else if (key == "components") {
            if (!value.IsList()) where.Fail("\"components\" must be an array");
            for (auto& c : *value.AsList()) {
                auto& component = c.AsDict();
                auto* typeValue = component ? component->Find("type") : nullptr;
                if (!typeValue || !typeValue->IsString())
                    where.Fail("a component needs a \"type\" text");
                const std::string& type = typeValue->AsString();
                Component* made = ComponentRegistry::Create(type, node);
                if (!made) where.Fail("unknown component class \"" + type + "\"");
                if (auto* enabled = component->Find("enabled")) {
                    if (!enabled->IsBool())
                        where.Fail(type + ": \"enabled\" must be true or false");
                    made->SetEnabled(enabled->AsBool());
                }
                if (auto* properties = component->Find("properties")) {
                    if (!properties->IsDict())
                        where.Fail(type + ": \"properties\" must be an object");
                    // Remembers how many steps were waiting, so that only the ones this component
                    // adds get its location: with 2 waiting and 1 added, just index 2 is labelled.
                    std::size_t before = pendingSteps ? pendingSteps->size() : 0;
                    try {
                        LayoutProperties::Apply(*made, *properties->AsDict());
                    } catch (const std::exception& e) {
                        where.Fail(type + ": " + e.what());
                    }
                    if (pendingSteps && pendingSteps->size() > before) {
                        std::string text = where.Text() + ": " + type;
                        for (std::size_t i = before; i < pendingSteps->size(); ++i)
                            (*pendingSteps)[i].where = text;
                    }
                }
            }
        } else if (key == "children") {
            if (!value.IsList()) where.Fail("\"children\" must be an array");
            for (auto& child : *value.AsList()) {
                auto* childName = NameOf(child);
                std::string name = childName ? *childName : "Node";
                // The child is attached to its parent before it is built, so destroying the root
                // also removes a child whose build fails.
                Node* n = Node::Create(name, &node);
                where.Push(name);
                Build(child, *n, where);
                where.Pop();
            }
        } else {
            where.Fail("unknown key \"" + key + "\"");
        }
    }
}

}  // namespace

void LayoutProperties::Register(std::string className, Hook hook) {
    // Registering a class name again replaces its hook, including the built-in one for Animator.
    Hooks()[std::move(className)] = std::move(hook);
}

void LayoutProperties::AfterBuild(std::function<void()> step) {
    if (pendingSteps)
        pendingSteps->push_back({{}, std::move(step)});
    else
        step();
}

void LayoutProperties::Apply(Component& component, const JsonDict& properties) {
    // A registered hook takes precedence over the component's own receiver, which is then not
    // called. An empty properties object is accepted for a class that has neither.
    if (auto it = Hooks().find(component.TypeName()); it != Hooks().end()) {
        it->second(component, properties);
    } else if (auto* receiver = dynamic_cast<LayoutPropertyReceiver*>(&component)) {
        receiver->ApplyLayoutProperties(properties);
    } else if (!properties.empty()) {
        throw std::runtime_error("the class takes no layout properties");
    }
}

std::shared_ptr<LayoutAsset> LayoutAsset::Parse(std::string name, std::string_view json) {
    JsonValue root;
    try {
        root = Json::Parse(json);
    } catch (const JsonParseError& e) {
        Fail(name, std::string("malformed JSON: ") + e.what());
    }
    return FromJson(std::move(name), root);
}

std::shared_ptr<LayoutAsset> LayoutAsset::FromJson(std::string name, const JsonValue& layout) {
    // Shared parts and styles resolved first, so the build sees plain nodes.
    const JsonValue root = LayoutParts::NamesAny(layout)
                               ? LayoutParts::Expand(layout, LayoutParts::SharedLibrary(), name)
                               : layout;
    std::shared_ptr<LayoutAsset> asset(new LayoutAsset(name));
    auto* given = NameOf(root);
    std::string rootName = given ? *given : name;
    // Creating the root under the inactive holder before any component is added keeps the
    // template's components from waking during the build.
    Node* node = Node::Create(rootName, Holder());
    std::vector<PendingStep> steps;
    // Property code may load another layout while this one is being built. Each build swaps in its
    // own list and puts the outer one back, so the inner steps run with the inner tree.
    std::vector<PendingStep>* outer = std::exchange(pendingSteps, &steps);
    try {
        NodePath where(name + ":" + rootName);
        Build(root, *node, where);
        // Restored before the steps run, so a step that calls AfterBuild does not append to the
        // list being iterated. Without an outer build such a nested step runs at once.
        pendingSteps = outer;
        for (auto& s : steps) {
            try {
                s.step();
            } catch (const std::exception& e) {
                engine::Fail(s.where, e.what());
            }
        }
    } catch (...) {
        // Needed again here for the case where Build threw before the restore above.
        pendingSteps = outer;
        DestroyImmediate(node);
        throw;
    }
    // Set last: when the build fails, the asset is destroyed with a null root and does not try to
    // destroy the node a second time.
    asset->root_ = node;
    return asset;
}

LayoutAsset::~LayoutAsset() {
    // A virtual call in a destructor resolves to this class's own version. Clearing the Ref there
    // makes a second release after an explicit one do nothing.
    OnRelease();
}

Node* LayoutAsset::Instantiate(Node* parent) const {
    Node* root = Root();
    if (!root) throw std::runtime_error("layout " + Name() + " is unloaded");
    // The qualifier is needed because the member of the same name hides the free function.
    return engine::Instantiate(root, parent);
}

void LayoutAsset::OnRelease() {
    // With no current runtime the node is left alone and only the Ref is cleared.
    if (Node* n = root_.Get(); n && Runtime::Current()) DestroyImmediate(n);
    root_.Reset();
}

}  // namespace engine
