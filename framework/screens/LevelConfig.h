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
    // Adds one presenter class to a synthesized view's root node.
    using PresenterFactory = std::function<engine::Component*(engine::Node&)>;

    // A configuration over an existing template; the template should sit under
    // TemplateRoot() so its components never run.
    LevelConfig(std::string name, engine::Node* viewTemplate, std::string identificationName,
                std::shared_ptr<engine::Asset> layout = nullptr);

    // The configuration of the screen of that name, or null when there is none. A
    // configuration asset wins: JSON with "identificationName" and "viewTemplate", the
    // path of a layout resource or an inline layout. Otherwise the view is synthesized
    // from the presenters registered in code, with one child per bound field.
    static std::shared_ptr<LevelConfig> LoadFromResources(const std::string& path);

    // Registers a screen built in code: its header title and the presenter classes on its
    // root. Several registrations of one name add their presenters in order.
    static void RegisterView(const std::string& name, const std::string& identificationName,
                             PresenterFactory presenter = {});
    template <class T>
    static void RegisterPresenter(const std::string& name, const std::string& identificationName) {
        RegisterView(name, identificationName, &AddPresenter<T>);
    }
    // Adds T to a synthesized view's root, with the children of its bound fields.
    template <class T>
    static engine::Component* AddPresenter(engine::Node& node) {
        T* presenter = node.AddComponent<T>();
        if constexpr (SynthesizesViewFields<T>) T::SynthesizeViewFields(node);
        return presenter;
    }
    static bool IsRegistered(const std::string& name);
    static void ClearRegistrations();

    // The switched-off holder of every template of the current runtime (survives scene loads).
    static engine::Node* TemplateRoot();

    const std::string& Name() const { return name_; }
    engine::Node* ViewTemplate() const { return viewTemplate_.Get(); }
    const std::string& IdentificationName() const { return identificationName_; }

private:
    std::string name_;
    engine::Ref<engine::Node> viewTemplate_;
    std::string identificationName_;
    std::shared_ptr<engine::Asset> layout_;  // keeps a loaded template alive
};

}  // namespace Vornex
