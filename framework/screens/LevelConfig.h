// Description of one screen: the view template to instantiate and its header title.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Vornex {

// A presenter that declared its bound fields with VORNEX_PRESENTER_FIELDS.
template <class T>
concept SynthesizesViewFields = requires(engine::Node& node) {
    T::SynthesizeViewFields(node);
};

class LevelConfig {
public:
    // Adds one presenter class to a registered view's root node.
    using PresenterFactory = std::function<engine::Component*(engine::Node&)>;

    // A configuration over an existing template; the template should sit under
    // TemplateRoot() so its components never run.
    LevelConfig(std::string name, engine::Node* viewTemplate, std::string identificationName,
                std::shared_ptr<engine::Asset> layout = nullptr);

    // The configuration of the screen of that name, or null when there is none. A
    // configuration asset wins: JSON with "identificationName" and "viewTemplate", the
    // path of a layout resource or an inline layout. Otherwise a registered screen's view is
    // its layout resource LayoutPath(path) with the registered presenters on its root, built
    // when the view is first asked for (so that a broken layout fails the screen operation
    // that opens it, which recovers, rather than its caller).
    static std::shared_ptr<LevelConfig> LoadFromResources(const std::string& path);
    // Where a registered screen's layout lies among the resources: "Layouts/<name>".
    static std::string LayoutPath(const std::string& name) { return "Layouts/" + name; }

    // Registers a screen: its header title and the presenter classes on its layout's root.
    // Several registrations of one name add their presenters in order.
    static void RegisterView(const std::string& name, const std::string& identificationName,
                             PresenterFactory presenter = {});
    template <class T>
    static void RegisterPresenter(const std::string& name, const std::string& identificationName) {
        RegisterView(name, identificationName, &AddPresenter<T>);
    }
    template <class T>
    static engine::Component* AddPresenter(engine::Node& node) {
        T* presenter = node.AddComponent<T>();
        if (node.Name() == kSynthesizedName)
            if constexpr (SynthesizesViewFields<T>) T::SynthesizeViewFields(node);
        return presenter;
    }
    static constexpr std::string_view kSynthesizedName = "[Synthesized]";
    static bool IsRegistered(const std::string& name);
    static void ClearRegistrations();

    // The switched-off holder of every template of the current runtime (survives scene loads).
    static engine::Node* TemplateRoot();

    const std::string& Name() const { return name_; }
    // The view template. A registered screen's is built from its layout on first use; that
    // throws std::runtime_error naming the screen when the layout is missing or does not
    // load (file and node path), or when it lacks a field that a presenter binds.
    engine::Node* ViewTemplate() const;
    const std::string& IdentificationName() const { return identificationName_; }

private:
    friend struct LevelConfigAccess;
    engine::Node* BuildRegisteredView() const;

    std::string name_;
    mutable engine::Ref<engine::Node> viewTemplate_;
    std::string identificationName_;
    std::shared_ptr<engine::Asset> layout_;  // keeps a loaded template alive
    // A registered screen's presenters, added when its view is built.
    std::vector<PresenterFactory> presenters_;
    bool registered_ = false;
};

}  // namespace Vornex
