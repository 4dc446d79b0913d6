// The rows a scenario is made of: command rows and the character, background and layer tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class LayoutAsset;
}

namespace Vornex::Scenario {

// One command row of a scenario file; every argument kept as its text.
class AdvCommandData {
public:
    int id = 0;
    int scenarioId = 0;
    std::string commandName;
    std::string waitType;
    std::string arg1, arg2, arg3, arg4, arg5, arg6;
    std::string text;
    std::string sound;
    std::string target;
    // Where the row came from, for error lines: the file's asset name and the row's index in it.
    std::string sourceFile;
    int sourceRow = 0;

    int Id() const { return id; }
    int ScenarioId() const { return scenarioId; }
    const std::string& CommandName() const { return commandName; }
    const std::string& WaitType() const { return waitType; }
    const std::string& Text() const { return text; }
    const std::string& Sound() const { return sound; }
    const std::string& Target() const { return target; }
    // A new list of the six arguments, in order.
    std::vector<std::string> ArgsList() const { return {arg1, arg2, arg3, arg4, arg5, arg6}; }
    // "file row N" for log lines.
    std::string Where() const;
};

// A character that can stand on the stage or speak.
class AdvCharacterData {
public:
    int id = 0;
    std::string characterName;
    std::string nameText;
    std::string fileNamePath;

    // "chr_story_" and the file name path's number in at least six digits (0 when it is none).
    std::string StoryTemplateName() const;
    // The story template from its downloaded bundle, kept once found; null while there is
    // none (asked again at the next call).
    std::shared_ptr<engine::LayoutAsset> LoadCharacterStoryTemplate() const;

private:
    mutable std::shared_ptr<engine::LayoutAsset> storyTemplate_;
};

class AdvBackgroundData {
public:
    int id = 0;
    std::string backgroundName;
    std::string fileNamePath;
};

enum class LayerObjectType { Character = 0, BackGround = 1 };

// A named stage slot that characters are placed in.
class AdvCharacterLayerData {
public:
    int id = 0;
    std::string layerName;
    LayerObjectType layerObjectType = LayerObjectType::Character;
    float posX = 0, posY = 0, posZ = 0;

    engine::Vector3 Position() const { return {posX, posY, posZ}; }
    void SetPosition(engine::Vector3 p) {
        posX = p.x;
        posY = p.y;
        posZ = p.z;
    }
    const std::string& LayerName() const { return layerName; }
};

// Mirrors a master scenario row; nothing fills or reads it.
class AdvRootScenarioData {
public:
    int id = 0, categoryId = 0, releaseId = 0, typeId = 0;
};

}  // namespace Vornex::Scenario
