// Holds the running scenario's rows and its character and background tables.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/scenario/AdvCommandData.h"

namespace Vornex::Scenario {

// The engine steps through the command rows by index, while characters and backgrounds are looked
// up by name.
class TarvikAdvDataManager : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvDataManager)
public:
    const std::vector<AdvCommandData>& CommandDataList() const { return commandDataList; }
    const std::vector<AdvCharacterData>& CharacterDataList() const { return characterDataList; }
    const std::vector<AdvBackgroundData>& BackgroundDataList() const { return backgroundDataList; }
    // Replaces the whole list, so references and pointers to earlier rows no longer hold. The
    // engine's current line is not reset here.
    void SetScenario(std::vector<AdvCommandData> rows) { commandDataList = std::move(rows); }
    void SetCharacters(std::vector<AdvCharacterData> rows) { characterDataList = std::move(rows); }
    void SetBackgrounds(std::vector<AdvBackgroundData> rows) {
        backgroundDataList = std::move(rows);
    }

    // The first character row of that name, or null.
    const AdvCharacterData* FindCharacter(const std::string& characterName) const;
    // The first background row of that name, or null; the pointer lasts until SetBackgrounds
    // replaces the table.
    const AdvBackgroundData* FindBackground(const std::string& backgroundName) const;

private:
    // Row order is play order.
    std::vector<AdvCommandData> commandDataList;
    std::vector<AdvCharacterData> characterDataList;
    std::vector<AdvBackgroundData> backgroundDataList;
};

}  // namespace Vornex::Scenario
