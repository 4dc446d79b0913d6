/*
 * Runs an item button that tells a short tap from a hold. Initialize sets the item, the pop-up and
 * the off state, and InitializeButton starts PressTask. For each press PressTask starts
 * WaitTimeTask as a timer beside it; the timer opens the pop-up if it runs out before the release.
 * On release, PressTask looks at whether the pop-up is open to decide if the press was a tap that
 * flips isActive.
 */
#include "game/quest/QuestDetailItemButtonController.h"

#include <string>

#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

namespace {

// The enum's number is part of the sprite name: a value of 7 gives Icon/item_7.
std::string IconOf(ItemType type) {
    return "Icon/item_" + std::to_string(static_cast<int>(type));
}

}  // namespace

void QuestDetailItemButtonController::Initialize(ItemType type, engine::Node* detailsPopup,
                                                 engine::Image* detailsIcon) {
    // Both set-up methods test this flag, so whichever runs first binds the fields.
    if (!bound) {
        SetFieldsFromSceneNodes();
        bound = true;
    }
    itemType = type;
    itemDetailsPopup = engine::Ref<engine::Node>(detailsPopup);
    itemDetailsIcon = engine::Ref<engine::Image>(detailsIcon);
    isActive = false;
    waitTime = 0;
    if (icon) icon->SetSprite(IconOf(type));
    TintStateImage();
    auto row = UserItemRepository::FindByItemType(static_cast<std::int64_t>(type));
    // A missing row counts as 0 held, which also makes the button non-interactable.
    const std::int64_t held = row ? row->Quantity() : 0;
    if (button) button->SetInteractable(held > 0);
    if (itemQuantity) itemQuantity->SetText(std::to_string(row ? held : 0));
}

void QuestDetailItemButtonController::InitializeButton() {
    if (!bound) {
        SetFieldsFromSceneNodes();
        bound = true;
    }
    // Each call starts another PressTask, and two of them would flip isActive twice on one tap, so
    // this is called once per button.
    StartCoroutine(PressTask(engine::Ref(this)));
}

void QuestDetailItemButtonController::TintStateImage() {
    if (!button) return;
    const engine::Color tint =
        isActive ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    for (engine::Node* node : button->GetNode()->Descendants(true))
        if (node->Name() == kStateImageName) {
            if (auto* image = node->GetComponent<engine::Image>()) image->SetColor(tint);
            break;
        }
    if (icon) icon->SetColor(tint);
}

void QuestDetailItemButtonController::ShowDetailsPopup() {
    engine::Node* popup = itemDetailsPopup.Get();
    if (!popup) return;
    popup->SetActive(true);
    if (auto* image = itemDetailsIcon.Get()) image->SetSprite(IconOf(itemType));
    auto row = MasterItemRepository::FindByItemType(itemType);
    int index = 0;
    // The first two texts found, in descendant order, take the name and the description. Texts
    // that share a node with a button are passed over and not counted, so the pop-up's node order
    // matters here.
    for (engine::Node* node : popup->Descendants(true)) {
        auto* label = node->GetComponent<engine::Text>();
        if (!label || label->GetNode()->GetComponent<engine::Button>()) continue;
        if (index == 0) label->SetText(row ? row->NameText() : "");
        if (index == 1) label->SetText(row ? row->Description().value_or("") : "");
        if (++index == 2) break;
    }
}

engine::Task QuestDetailItemButtonController::PressTask(
    engine::Ref<QuestDetailItemButtonController> self) {
    while (self && self->button) {
        engine::Button* pressed = self->button.Get();
        // The release is watched from before the press: a tap may lift in the next frame.
        engine::TaskHandle down = Vornex::ExTrigger::OnTapDownAsCoroutine(pressed);
        engine::TaskHandle up = Vornex::ExTrigger::OnTapUpAsCoroutine(pressed);
        co_await down;
        if (!self) co_return;
        // A hidden or switched-off button ends its waits at once: nothing was pressed.
        if (!TarvikPresenter::IsTapTarget(pressed) || !pressed->Interactable()) {
            // The next pass starts a new pair of waits, so this release wait must not stay behind.
            up.Stop();
            co_await engine::NextFrame();
            continue;
        }
        self->tempTask = self->StartCoroutine(WaitTimeTask(self));
        co_await up;
        if (!self) co_return;
        engine::Node* popup = self->itemDetailsPopup.Get();
        // A pop-up still open at release marks the press as a hold and leaves the state alone;
        // with no pop-up set, every release flips it.
        if (!popup || !popup->ActiveSelf()) {
            self->isActive = !self->isActive;
            self->TintStateImage();
        }
        // Stops the timer on release; otherwise a short tap would still open the pop-up once the
        // time had passed.
        self->StopCoroutine(self->tempTask);
        co_await engine::NextFrame();
    }
}

engine::Task QuestDetailItemButtonController::WaitTimeTask(
    engine::Ref<QuestDetailItemButtonController> self) {
    self->waitTime = 0;
    // Exactly 0.5 s still waits: with frames of 0.25 s the sum goes 0.25, 0.5, 0.75, and the
    // pop-up opens only after the third.
    while (self && self->waitTime <= kHoldSeconds) {
        self->waitTime += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
    if (self) self->ShowDetailsPopup();
}

}  // namespace Tarvik
