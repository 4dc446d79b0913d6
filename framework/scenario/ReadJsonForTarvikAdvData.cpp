/*
 * Turns JSON text into the lists a scenario runs on, all within the constructor. The three tables
 * are read whole; then the saved preferences and the catalog settle which scenario's command rows
 * are kept. Rows checks the shape of a file, and a RowReader for each row turns its values into
 * text or integers. A broken format throws AdvDataError, so no half-read object comes out; having
 * no scenario to read is no error and leaves a reason in nothingRead_ instead.
 */
#include "framework/scenario/ReadJsonForTarvikAdvData.h"

#include "engine/assets/LayoutAsset.h"
#include "framework/scenario/AdvStoryCharacter.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "engine/json/Json.h"
#include "framework/ext/ExNumber.h"
#include "framework/screens/LevelPrefs.h"

namespace Vornex::Scenario {

namespace {

// The order is the index: key i stands for asset 3 + i, so "episode" at 4 is assets_[7]. A key
// moved here without its asset would load another file.
constexpr std::array<std::string_view, 7> kFileKeys = {
    "tutorial", "chapter1", "chapter2", "chapter3", "episode", "event", "extra"};

[[noreturn]] void Fail(const std::string& file, std::size_t row, const std::string& what) {
    throw AdvDataError("scenario data \"" + file + "\" row " + std::to_string(row) + ": " + what);
}
[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw AdvDataError("scenario data \"" + file + "\": " + what);
}

// The "data" rows of a text asset; each element checked to be an object.
engine::JsonListPtr Rows(const AdvTextAsset& asset) {
    engine::JsonValue root;
    try {
        root = engine::Json::Parse(asset.text);
    } catch (const std::exception& e) {
        Fail(asset.name, std::string("does not parse: ") + e.what());
    }
    if (!root.IsDict()) Fail(asset.name, "the top level is not an object");
    const engine::JsonValue* data = root.AsDict()->Find("data");
    if (!data || !data->IsList()) Fail(asset.name, "\"data\" is absent or not an array");
    const engine::JsonListPtr& list = data->AsList();
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!(*list)[i].IsDict()) Fail(asset.name, i, "the row is not an object");
    return list;
}

// Reads one row's keys by their text forms, naming file and row in every fault.
class RowReader {
public:
    // Keeps references only, so the asset and the parsed rows must outlive the reader.
    RowReader(const AdvTextAsset& asset, std::size_t index, const engine::JsonDict& row)
        : asset_(asset), index_(index), row_(row) {}

    std::string Text(const char* key) const {
        const engine::JsonValue* v = row_.Find(key);
        // An absent key and a JSON null both count as missing; an empty string is a value and
        // passes.
        if (!v || v->IsNull()) Fail(asset_.name, index_, std::string("\"") + key + "\" is missing");
        if (v->IsList() || v->IsDict())
            Fail(asset_.name, index_, std::string("\"") + key + "\" is not a single value");
        return ReadJsonForTarvikAdvData::TextForm(*v);
    }
    int Int(const char* key, bool emptyIsZero = false) const {
        const std::string text = Text(key);
        // Only a present but empty text becomes 0; a missing key has already failed in Text, and a
        // lone space still fails below.
        if (emptyIsZero && text.empty()) return 0;
        int value = 0;
        if (!ParseInt(text, value))
            Fail(asset_.name, index_,
                 std::string("\"") + key + "\" is not an integer: \"" + text + "\"");
        return value;
    }
    // Accepts spaces around the number and a leading plus, which from_chars itself would refuse.
    // The whole text must be used up: " +12 " gives 12, while "12a", "1.5" and a number too large
    // for int give false.
    static bool ParseInt(std::string_view text, int& out) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        if (text.empty()) return false;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }

private:
    const AdvTextAsset& asset_;
    std::size_t index_;
    const engine::JsonDict& row_;
};

std::string WithoutPng(std::string text) {
    // Takes out every ".png", not just one at the end: "a.png.png" becomes "a".
    for (std::size_t at; (at = text.find(".png")) != std::string::npos;) text.erase(at, 4);
    return text;
}

}  // namespace

std::string AdvCommandData::Where() const {
    return "\"" + sourceFile + "\" row " + std::to_string(sourceRow);
}

std::string AdvCharacterData::StoryTemplateName() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "chr_story_%06d", ExNumber::ToInt(fileNamePath, 0));
    return buffer;
}

std::shared_ptr<engine::LayoutAsset> AdvCharacterData::LoadCharacterStoryTemplate() const {
    // A load that gave null is not remembered, so the next call tries again.
    if (!storyTemplate_) storyTemplate_ = AdvStoryCharacter::LoadTemplate(StoryTemplateName(), "");
    return storyTemplate_;
}

std::string ReadJsonForTarvikAdvData::TextForm(const engine::JsonValue& value) {
    switch (value.Kind()) {
        case engine::JsonKind::String:
            return value.AsString();
        case engine::JsonKind::Integer:
            return std::to_string(value.AsInteger());
        case engine::JsonKind::Bool:
            return value.AsBool() ? "True" : "False";
        case engine::JsonKind::Double: {
            char buffer[64];
            // A whole value loses its fraction here, 2.0 becoming "2", so Int accepts it where it
            // refuses 1.5.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.AsDouble());
            return ec == std::errc() ? std::string(buffer, end) : std::string();
        }
        default:
            return {};
    }
}

// The array is kept by reference for jsonKeyToTextAsset, so it must stay alive as long as that
// method is used.
ReadJsonForTarvikAdvData::ReadJsonForTarvikAdvData(const AdvTextAssets& assets,
                                                   const LevelPrefs& prefs,
                                                   const IAdvScenarioCatalog& catalog)
    : assets_(assets) {
    ReadCharacterData(assets[0]);
    ReadBackgroundData(assets[1]);
    ReadCharacterLayerData(assets[2]);
    ReadCommandData(prefs, catalog);
}

std::optional<int> ReadJsonForTarvikAdvData::ScenarioFileIndex(std::string_view jsonKey) {
    for (std::size_t i = 0; i < kFileKeys.size(); ++i)
        if (kFileKeys[i] == jsonKey) return static_cast<int>(i);
    return std::nullopt;
}

const AdvTextAsset* ReadJsonForTarvikAdvData::jsonKeyToTextAsset(std::string_view jsonKey) const {
    auto index = ScenarioFileIndex(jsonKey);
    return index ? &assets_[3 + *index] : nullptr;
}

void ReadJsonForTarvikAdvData::ReadCharacterData(const AdvTextAsset& asset) {
    auto rows = Rows(asset);
    characters_.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        RowReader r(asset, i, *(*rows)[i].AsDict());
        AdvCharacterData c;
        c.id = r.Int("id");
        c.characterName = r.Text("characterName");
        c.nameText = r.Text("nameText");
        c.fileNamePath = WithoutPng(r.Text("fileNamePath"));
        characters_.push_back(std::move(c));
    }
}

void ReadJsonForTarvikAdvData::ReadBackgroundData(const AdvTextAsset& asset) {
    auto rows = Rows(asset);
    backgrounds_.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        RowReader r(asset, i, *(*rows)[i].AsDict());
        AdvBackgroundData b;
        b.id = r.Int("id");
        b.backgroundName = r.Text("backgroundName");
        b.fileNamePath = WithoutPng(r.Text("fileNamePath"));
        backgrounds_.push_back(std::move(b));
    }
}

void ReadJsonForTarvikAdvData::ReadCharacterLayerData(const AdvTextAsset& asset) {
    auto rows = Rows(asset);
    layers_.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        RowReader r(asset, i, *(*rows)[i].AsDict());
        AdvCharacterLayerData l;
        l.id = r.Int("id");
        l.layerName = r.Text("layerName");
        const std::string type = r.Text("type");
        int number = 0;
        if (type == "Character") {
            l.layerObjectType = LayerObjectType::Character;
        } else if (type == "BackGround") {
            l.layerObjectType = LayerObjectType::BackGround;
        } else if (RowReader::ParseInt(type, number)) {
            // Besides the two names, spelled exactly so, an integer text is taken as the enum's
            // value; other text is an error.
            l.layerObjectType = static_cast<LayerObjectType>(number);
        } else {
            Fail(asset.name, i, "\"type\" is no layer type: \"" + type + "\"");
        }
        l.posX = static_cast<float>(r.Int("x"));
        l.posY = static_cast<float>(r.Int("y"));
        l.posZ = static_cast<float>(r.Int("zOrder"));
        layers_.push_back(std::move(l));
    }
}

// Works in three steps: gather candidates, by id from the album or else by the stage of the last
// battle; choose the file and the scenario among them; keep that scenario's rows.
void ReadJsonForTarvikAdvData::ReadCommandData(const LevelPrefs& prefs,
                                               const IAdvScenarioCatalog& catalog) {
    std::vector<AdvScenarioInfo> candidates;
    if (prefs.GetBool("FromAlbum", false)) {
        const std::int64_t id = prefs.GetLong("ScenarioId", 0);
        if (auto row = catalog.FindById(id)) candidates.push_back(std::move(*row));
        if (candidates.empty()) nothingRead_ = "no scenario of id " + std::to_string(id);
    } else {
        const auto stage = catalog.LastBattleStageId();
        if (stage) candidates = catalog.FindAllByReleaseId(*stage);
        if (candidates.empty())
            nothingRead_ = stage ? "no scenario of stage " + std::to_string(*stage)
                                 : std::string("no last battle names a stage");
    }
    // Ends quietly with commands_ and masterScenario_ empty; both branches above have set
    // nothingRead_ by now.
    if (candidates.empty()) return;

    // The first candidate's key picks the file before the type is looked at, so candidates of one
    // stage need to share a file for the chosen one's rows to be found.
    const AdvTextAsset* file = jsonKeyToTextAsset(candidates.front().jsonKey);
    if (!file)
        throw AdvDataError("scenario " + std::to_string(candidates.front().id) + ": its key \"" +
                           candidates.front().jsonKey + "\" names no scenario file");
    // Holds for the album too: a scenario found by id whose type differs from the saved one, or
    // from 1 when none is saved, ends in the throw below.
    const int typeId = prefs.GetInt("NextScenarioTypeId", 1);
    const AdvScenarioInfo* chosen = nullptr;
    for (const auto& c : candidates)
        if (c.typeId == typeId) {
            // The first of several with this type wins. The pointer reaches into candidates, which
            // must not change from here on.
            chosen = &c;
            break;
        }
    if (!chosen)
        throw AdvDataError("no scenario of type " + std::to_string(typeId) + " among the " +
                           std::to_string(candidates.size()) + " candidates (first " +
                           std::to_string(candidates.front().id) + ")");

    auto rows = Rows(*file);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        RowReader r(*file, i, *(*rows)[i].AsDict());
        AdvCommandData c;
        // An empty id passes as 0, while rootScenarioDataId must hold a number because the filter
        // below compares it.
        c.id = r.Int("id", true);
        c.scenarioId = r.Int("rootScenarioDataId");
        c.commandName = r.Text("commandName");
        c.waitType = r.Text("waitType");
        c.arg1 = r.Text("arg1");
        c.arg2 = r.Text("arg2");
        c.arg3 = r.Text("arg3");
        c.arg4 = r.Text("arg4");
        c.arg5 = r.Text("arg5");
        c.arg6 = r.Text("arg6");
        c.text = r.Text("text");
        c.sound = r.Text("sound");
        c.target = r.Text("target");
        // The test comes after the whole row is read, so a fault in another scenario's row also
        // stops the load.
        if (static_cast<std::int64_t>(c.scenarioId) != chosen->id) continue;
        c.sourceFile = file->name;
        // Counts from 0 over the whole file, skipped rows included, so that Where names the row's
        // place in the data.
        c.sourceRow = static_cast<int>(i);
        commands_.push_back(std::move(c));
    }
    // Set only with at least one row kept, so a value in masterScenario_ means commands_ is not
    // empty.
    if (!commands_.empty())
        masterScenario_ = *chosen;
    else
        nothingRead_ =
            "\"" + file->name + "\" holds no row of scenario " + std::to_string(chosen->id);
}

}  // namespace Vornex::Scenario
