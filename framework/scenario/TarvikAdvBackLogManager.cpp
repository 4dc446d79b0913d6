/*
 * Keeps the spoken lines in two parallel lists and turns them into visible entries under the root
 * node on demand. AddReadList appends a name and a text together, so one index in both lists means
 * one line. CreateBackLogContents builds a node per line through MakeEntry and SetContents.
 * RemoveContents destroys those nodes but leaves the lists, so the entries can be built again.
 */
#include "framework/scenario/TarvikAdvBackLogManager.h"

#include "engine/ui/RectTransform.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

void BackLogContent::SetContents(const std::string& name, const std::string& messageText) {
    // One missing label is enough to look both up again; a label still missing afterwards is
    // skipped.
    if (!nameLabel || !mainLabel) SetFieldsFromSceneNodes();
    if (nameLabel) nameLabel->SetText(name);
    if (mainLabel) mainLabel->SetText(messageText);
}

void TarvikAdvBackLogManager::Awake() {
    engine = GetComponent<TarvikAdvEngine>();
}

void TarvikAdvBackLogManager::AddReadList(const std::string& name, const std::string& textMessage) {
    const TarvikAdvDataManager* data = engine ? engine->DataManager() : nullptr;
    const AdvCharacterData* character = data ? data->FindCharacter(name) : nullptr;
    if (!character) return;
    // Stores the table's nameText, not the lookup key.
    readNameList.push_back(character->nameText);
    readTextList.push_back(textMessage);
}

engine::Node* TarvikAdvBackLogManager::MakeEntry(engine::Node* parent) const {
    if (logContentTemplate) {
        engine::Node* entry = engine::Instantiate(logContentTemplate.Get(), parent);
        entry->SetActive(true);
        // CreateBackLogContents uses this component without a null check, so a template lacking it
        // gets one here.
        if (!entry->GetComponent<BackLogContent>()) entry->AddComponent<BackLogContent>();
        return entry;
    }
    engine::Node* entry = engine::Node::Create("LogContent", parent);
    entry->AddComponent<engine::RectTransform>()->SetSizeDelta({900, 90});
    engine::Node::Create("NameLabel", entry)->AddComponent<engine::Text>();
    engine::Node::Create("MainLabel", entry)->AddComponent<engine::Text>();
    entry->AddComponent<BackLogContent>();
    return entry;
}

void TarvikAdvBackLogManager::CreateBackLogContents() {
    // Drops the references without destroying nodes, so RemoveContents has to run before entries
    // are built a second time.
    contentList.clear();
    engine::Node* root = backLogContentsRootObject.Get();
    if (!root) return;
    for (std::size_t i = 0; i < readTextList.size(); ++i) {
        engine::Node* entry = MakeEntry(root);
        auto* content = entry->GetComponent<BackLogContent>();
        contentList.emplace_back(content);
        content->SetContents(readNameList[i], readTextList[i]);
    }
    const std::size_t lines = readTextList.size();
    if (lines >= 4 && !contentList.empty() && contentList.back()) {
        float h = 0;
        if (auto* rect = contentList.back()->GetNode()->GetComponent<engine::RectTransform>())
            h = rect->GetRect().height;
        engine::Vector3 p = root->LocalPosition();
        // Moves the root by one entry height plus 20 for each line past the third: with entries 90
        // high, 4 lines give 110 and 10 lines give 770.
        root->SetLocalPosition({p.x, (h + 20) * static_cast<float>(lines - 3), 0});
    }
}

void TarvikAdvBackLogManager::RemoveContents() {
    for (auto& content : contentList)
        if (content) engine::DestroyImmediate(content->GetNode());
    contentList.clear();
}

}  // namespace Vornex::Scenario
