// The flowing comments: a pool of 32 labels copied from a template; a comment takes the first
// free one, and one arriving while all run is dropped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class CommentsController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(CommentsController)
public:
    static constexpr int TextMax = 32;

    engine::Ref<engine::Text> TextTemplate;
    std::vector<engine::Ref<engine::Text>> TextList;

    bool Play(const std::string& message);
    // False when every label is busy (the message is dropped).
    bool Play(const std::string& message, engine::Color col);
    void AllClear();
    int RunningCount() const;

    VORNEX_BIND_FIELDS(CommentsController, TextTemplate)

protected:
    void Awake() override;
};

}  // namespace Tarvik
