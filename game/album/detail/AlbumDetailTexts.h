// Small helpers the detail views share to write labels and show or hide their nodes.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Tarvik::AlbumDetailTexts {

// "全て": every target.
inline constexpr const char* kAll = "全て";
// The green suffix of a bonus: " + {0}" in the bonus colour.
std::string BonusSuffix(long long bonus);

inline void Set(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* l = label.Get()) l->SetText(text);
}
inline void Set(const engine::Ref<engine::Text>& label, const char* text) {
    Set(label, std::string(text));
}
inline void Set(const engine::Ref<engine::Text>& label, const std::optional<std::string>& text) {
    Set(label, text.value_or(""));
}
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->GetNode()->SetActive(shown);
}
inline void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}

}  // namespace Tarvik::AlbumDetailTexts
