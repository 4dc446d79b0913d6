// The backlog: the lines spoken so far, and the entries shown while the backlog is open.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

// One shown backlog entry: the speaker's name and the line.
class BackLogContent : public ComponentBase {
    ENGINE_COMPONENT(BackLogContent)
public:
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> mainLabel;
    void SetContents(const std::string& name, const std::string& messageText);

    VORNEX_BIND_FIELDS(BackLogContent, nameLabel, mainLabel)
};

class TarvikAdvBackLogManager : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvBackLogManager)
public:
    TarvikAdvBackLogManager() = default;
    TarvikAdvBackLogManager(const TarvikAdvBackLogManager&) = delete;

    // Scene settings: the node that holds the shown entries and the entry template
    // ("LogContent"; a plain entry is made when none is set).
    engine::Ref<engine::Node> backLogContentsRootObject;
    engine::Ref<engine::Node> logContentTemplate;

    const std::vector<std::string>& ReadTextList() const { return readTextList; }
    const std::vector<std::string>& ReadNameList() const { return readNameList; }
    const std::vector<engine::Ref<BackLogContent>>& ContentList() const { return contentList; }

    // Records a line under its speaker's shown name; nothing for a speaker not in the table.
    void AddReadList(const std::string& name, const std::string& textMessage);
    void CreateBackLogContents();
    void RemoveContents();

protected:
    void Awake() override;

private:
    engine::Node* MakeEntry(engine::Node* parent) const;

    engine::Ref<TarvikAdvEngine> engine;
    std::vector<std::string> readTextList;
    std::vector<std::string> readNameList;
    std::vector<engine::Ref<BackLogContent>> contentList;
};

}  // namespace Vornex::Scenario
