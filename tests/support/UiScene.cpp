/*
 * Builds a small UI scene for tests: an event system with an input module, optional canvases, and
 * boxes and buttons placed on them. A test queues input, then calls Play to step the runtime until
 * that input is used up.
 */
#include "tests/support/UiScene.h"

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace tarvik_test {

using namespace engine;

UiScene::UiScene(bool withCanvas) {
    eventSystemNode = Node::Create("EventSystem");
    eventSystem = eventSystemNode->AddComponent<EventSystem>();
    eventSystemNode->AddComponent<StandaloneInputModule>();
    if (withCanvas) {
        canvas = Node::Create("Canvas");
        canvas->GetOrAddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
    }
}

Canvas* UiScene::MakeCanvas(const std::string& name, int sortingOrder) {
    Node* n = Node::Create(name);
    auto* c = n->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    n->AddComponent<GraphicRaycaster>();
    return c;
}

Image* UiScene::MakeBox(const std::string& name, Node* parent, Vector2 centre, Vector2 size) {
    Node* n = Node::Create(name, parent);
    auto* rect = n->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return n->AddComponent<Image>();
}

Button* UiScene::AddButton(const std::string& name, Vector2 position, Node* parent) {
    // Without a parent the button goes under the scene's own canvas, which the constructor creates
    // only when withCanvas is true.
    Node* n = Node::Create(name, parent ? parent : canvas);
    auto* rect = n->GetOrAddComponent<RectTransform>();
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition(position);
    n->AddComponent<Image>();
    return n->AddComponent<Button>();
}

Button* UiScene::AddButton(const std::string& name, Node* parent) {
    // Lays buttons out in a row: x is -300, then -180, then -60, which leaves 20 between buttons
    // 100 wide. Buttons given an explicit position do not advance the counter.
    float x = -300.0f + 120.0f * static_cast<float>(placedButtons_++);
    return AddButton(name, {x, 0}, parent);
}

void UiScene::Play() {
    while (!input.IsIdle()) rt.Step();
    // Runs one frame more once the input is idle, so Play steps at least once even with nothing
    // queued.
    rt.Step();
}

}  // namespace tarvik_test
