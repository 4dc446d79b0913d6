/*
 * Fills one row of the present box and keeps its time text current. SetData clears what the
 * previous present left behind, takes the new one and starts a timer coroutine, and OnEnable
 * starts that timer again for a cell that is shown once more. The timer reads the present through
 * the cell, so it follows whatever the cell holds at that moment.
 */
#include "game/home/present/PresentboxListCellView.h"

#include "game/data/user/UserPresentBoxRepository.h"

namespace Tarvik {

namespace {
void SafeSetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}
template <class C>
engine::Node* NodeOf(const engine::Ref<C>& ref) {
    return ref ? ref->GetNode() : nullptr;
}
}  // namespace

void PresentboxListCellView::Bind() {
    if (bound_) return;
    SetFieldsFromSceneNodes();
    bound_ = true;
}

void PresentboxListCellView::SetData(std::shared_ptr<PresentboxData> data,
                                     PresentboxViewType viewType) {
    Bind();
    // Both icons go off first, so a reused cell does not keep the old icon when the new present is
    // null or of another kind.
    SafeSetActive(itemSceneNode.Get(), false);
    SafeSetActive(NodeOf(characterImage), false);
    const bool list = viewType == PresentboxViewType::List;
    SafeSetActive(NodeOf(receiveButton), list);
    SafeSetActive(expireTextSceneNode.Get(), list);
    SafeSetActive(receiveTextSceneNode.Get(), !list);
    // Stopped before a new timer starts; otherwise two loops would write the same text and both
    // would count ticks.
    if (receivedTimer_.IsRunning()) StopCoroutine(receivedTimer_);
    // Passing the same object again keeps its cached icon paths.
    if (presentboxData_ && presentboxData_ != data) presentboxData_->Dispose();
    presentboxData_ = std::move(data);
    viewType_ = viewType;
    timerTicks_ = 0;
    if (!presentboxData_) return;
    const auto& row = *presentboxData_->UserPresentBox();
    if (titleText) titleText->SetText(presentboxData_->GetTitle());
    if (descriptionText) descriptionText->SetText(row.Message().value_or(""));
    if (expiredDateText) expiredDateText->SetText(presentboxData_->GetExpireDateToString(viewType));
    StartTimer();
    if (row.RelationId() == RelationType::Item) {
        SafeSetActive(itemSceneNode.Get(), true);
        if (itemImage) itemImage->SetSprite(presentboxData_->GetItemIconSprite());
    } else if (row.RelationId() == RelationType::Character) {
        SafeSetActive(NodeOf(characterImage), true);
        if (characterImage) characterImage->SetSprite(presentboxData_->GetCharacterIconSprite());
    }
}

void PresentboxListCellView::OnEnable() {
    // A cell switched off and on again picks its timer up where the clock now stands.
    if (presentboxData_ && !receivedTimer_.IsRunning()) StartTimer();
}

void PresentboxListCellView::OnDestroy() {
    if (presentboxData_) presentboxData_->Dispose();
}

void PresentboxListCellView::StartTimer() {
    // A cell filled while hidden gets no timer here; OnEnable starts it when the cell is shown.
    if (!GetNode() || !GetNode()->ActiveInHierarchy()) return;
    receivedTimer_ = StartCoroutine(RefreshTimer(engine::Ref<PresentboxListCellView>(this)));
}

engine::Task PresentboxListCellView::RefreshTimer(engine::Ref<PresentboxListCellView> self) {
    if (!self || !self->presentboxData_) co_return;
    // The first wait lines the loop up with the minute change, and the 60-second steps then keep
    // to it. With 125 seconds left the text says 2 minutes; after 6 seconds it says 1, and a
    // minute later 0.
    co_await engine::WaitForSeconds(self->presentboxData_->SecondsToNextMinute());
    // The cell may be gone after any wait, so the ref is tested again before each write.
    while (self && self->presentboxData_) {
        ++self->timerTicks_;
        if (auto* text = self->expiredDateText.Get())
            text->SetText(self->presentboxData_->GetExpireDateToString(self->viewType_));
        co_await engine::WaitForSeconds(60.0);
    }
}

}  // namespace Tarvik
