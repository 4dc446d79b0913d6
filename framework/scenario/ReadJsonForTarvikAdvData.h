// Reads a scenario's data: the character, background and layer tables whole, and the rows of
// the one scenario the screen that started it named.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "framework/scenario/AdvCommandData.h"

namespace Vornex {
class LevelPrefs;
}  // namespace Vornex

namespace Vornex::Scenario {

// A data file that breaks the format; the message names the file and the row.
class AdvDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the engine needs of a master scenario row.
struct AdvScenarioInfo {
    std::int64_t id = 0;
    int typeId = 0;
    std::string jsonKey;
    std::string name;
    std::string summary;
};

// The game's scenario table and the last battle, as the reader asks for them.
class IAdvScenarioCatalog {
public:
    virtual ~IAdvScenarioCatalog() = default;
    virtual std::optional<AdvScenarioInfo> FindById(std::int64_t id) const = 0;
    // In table order.
    virtual std::vector<AdvScenarioInfo> FindAllByReleaseId(std::int64_t releaseId) const = 0;
    // The stage of the device's last battle, none without a battle row.
    virtual std::optional<std::int64_t> LastBattleStageId() const = 0;
};

// One text asset: its name (for error lines) and its JSON text.
struct AdvTextAsset {
    std::string name;
    std::string text;
};

// The ten assets in order: characters, backgrounds, layers, then the scenario files of the
// keys tutorial, chapter1, chapter2, chapter3, episode, event, extra.
using AdvTextAssets = std::array<AdvTextAsset, 10>;

class ReadJsonForTarvikAdvData {
public:
    // Reads everything at once; throws AdvDataError for a format fault.
    ReadJsonForTarvikAdvData(const AdvTextAssets& assets, const LevelPrefs& prefs,
                             const IAdvScenarioCatalog& catalog);

    const std::vector<AdvCharacterData>& CharacterDataList() const { return characters_; }
    const std::vector<AdvBackgroundData>& BackgroundDataList() const { return backgrounds_; }
    const std::vector<AdvCharacterLayerData>& CharacterLayerDataList() const { return layers_; }
    const std::vector<AdvCommandData>& CommandDataList() const { return commands_; }
    // The scenario chosen, none when no row was read.
    const std::optional<AdvScenarioInfo>& MasterScenario() const { return masterScenario_; }
    // Why no row was read when none was (no candidate, no scenario of the type); empty else.
    const std::string& NothingReadReason() const { return nothingRead_; }

    // The asset that a file key names, or null.
    const AdvTextAsset* jsonKeyToTextAsset(std::string_view jsonKey) const;
    // The index among the seven scenario files of a key, or none.
    static std::optional<int> ScenarioFileIndex(std::string_view jsonKey);

    // A JSON value's text form: strings as they are, integers in decimal, fractions in their
    // shortest decimal, booleans "True" / "False".
    static std::string TextForm(const engine::JsonValue& value);

private:
    void ReadCharacterData(const AdvTextAsset& asset);
    void ReadBackgroundData(const AdvTextAsset& asset);
    void ReadCharacterLayerData(const AdvTextAsset& asset);
    void ReadCommandData(const LevelPrefs& prefs, const IAdvScenarioCatalog& catalog);

    const AdvTextAssets& assets_;
    std::vector<AdvCharacterData> characters_;
    std::vector<AdvBackgroundData> backgrounds_;
    std::vector<AdvCharacterLayerData> layers_;
    std::vector<AdvCommandData> commands_;
    std::optional<AdvScenarioInfo> masterScenario_;
    std::string nothingRead_;
};

}  // namespace Vornex::Scenario
