/*
 * Messages are shown through labels that are made once and then reused. Awake clones the template
 * TextMax times and leaves the clones inactive. From then on a label's active flag is the record
 * of whether it is in use: Play claims a label by switching it on, and AllClear frees the labels
 * by switching them off.
 */
#include "game/debug/CommentsController.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/CommentController.h"

namespace Tarvik {

void CommentsController::Awake() {
    if (!TextTemplate) SetFieldsFromSceneNodes();
    engine::Text* made = TextTemplate.Get();
    if (!made) return;
    for (int i = 0; i < TextMax; ++i) {
        engine::Node* copy = engine::Instantiate(made->GetNode(), GetNode());
        copy->SetLocalScale(engine::Vector3::One());
        if (auto* rect = copy->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, 0});
        else
            copy->SetLocalPosition({0, 0, 0});
        if (!copy->GetComponent<CommentController>()) copy->AddComponent<CommentController>();
        copy->SetActive(false);
        TextList.emplace_back(copy->GetComponent<engine::Text>());
    }
    // The template is not part of the pool; once the copies exist it is removed, so it cannot show
    // up beside them.
    engine::Destroy(made->GetNode());
}

bool CommentsController::Play(const std::string& message) {
    return Play(message, engine::Color::White());
}

bool CommentsController::Play(const std::string& message, engine::Color col) {
    for (auto& ref : TextList) {
        engine::Text* label = ref.Get();
        // Skips a label that is gone, one that is in use, and one whose text component is
        // disabled.
        if (!label || label->GetNode()->ActiveSelf() || !label->Enabled()) continue;
        label->GetNode()->SetActive(true);
        if (auto* comment = label->GetNode()->GetComponent<CommentController>())
            comment->SetMessage(message);
        label->SetColor(col);
        return true;
    }
    return false;
}

void CommentsController::AllClear() {
    for (auto& ref : TextList)
        if (engine::Text* label = ref.Get()) label->GetNode()->SetActive(false);
}

int CommentsController::RunningCount() const {
    int n = 0;
    // Unlike Play, this ignores Enabled(): an active label with its text disabled still counts.
    for (const auto& ref : TextList)
        if (ref && ref->GetNode()->ActiveSelf()) ++n;
    return n;
}

}  // namespace Tarvik
