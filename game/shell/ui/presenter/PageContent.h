// One page of a pager: a presenter, so the screen stack runs its lifecycle and finds it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IPageContent.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class PageContent : public TarvikPresenter, public Vornex::UI::IPageContent {
    ENGINE_COMPONENT(PageContent)
public:
    PageContent() = default;
    // A copy looks its own rectangle up again.
    PageContent(const PageContent& o) : TarvikPresenter(o), IPageContent(o) {}

    // The page's own rectangle, looked up once.
    engine::RectTransform* RectTransform() override;
    const std::shared_ptr<engine::ObjectToken>& Token() const override { return Object::Token(); }

private:
    engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace Tarvik
