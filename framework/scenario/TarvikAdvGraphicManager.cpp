/*
 * Puts characters on named layers and changes their faces and the background picture. Layers,
 * layer rows and stands are kept as lists of name pairs, searched from the front. Initialize and
 * AddCharacter both build through CreateCharacter, which registers a stand and an animation under
 * the layer's name; later calls find the character through that stand. A background changes at
 * once, or halfway through a transition that then moves the engine to its next row.
 */
#include "framework/scenario/TarvikAdvGraphicManager.h"

#include <cstdlib>

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Log.h"
#include "framework/scenario/AdvStoryCharacter.h"
#include "framework/scenario/TarvikAdvAnimation.h"
#include "framework/scenario/TarvikAdvAnimationManager.h"
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

namespace {

// The leading number of a file name path ("100101.png" is 100101); 0 when it has none.
std::int64_t FileId(const std::string& path) {
    // Parsing stops at the first character that is not a digit, so a path that starts with letters
    // gives 0. CreateCharacter treats any id below 1 as having no picture.
    return std::strtoll(path.c_str(), nullptr, 10);
}

}  // namespace

// Null for an unknown name, and also when the layer's node is gone.
engine::Node* TarvikAdvGraphicManager::FindLayer(const std::string& layerName) const {
    for (const auto& [name, node] : CharacterLayerDic)
        if (name == layerName) return node.Get();
    return nullptr;
}

// Matches on the stand's character name, not on the layer key, and passes over entries whose stand
// no longer exists.
AdvCharacterStand* TarvikAdvGraphicManager::FindStand(const std::string& characterName) {
    for (auto& [layer, stand] : characterStandManagerDic)
        if (stand && stand->CharacterName() == characterName) return stand.Get();
    return nullptr;
}

// The layer row's posZ with its fraction cut off; an unknown layer counts as 0.
int TarvikAdvGraphicManager::LayerIndex(const std::string& layerName) const {
    for (const auto& [name, row] : CharacterLayerDataDic)
        if (name == layerName) return static_cast<int>(row.posZ);
    return 0;
}

// Cuts the text from the last dot and puts "Kit/" in front: "room.v2.png" becomes "Kit/room.v2".
// An empty name stays empty, which the caller takes as no picture.
std::string TarvikAdvGraphicManager::BackgroundSprite(const AdvBackgroundData& row) {
    std::string name = row.fileNamePath;
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return name.empty() ? std::string() : "Kit/" + name;
}

void TarvikAdvGraphicManager::Initialize(const AdvArgs& argsList, const std::string& background) {
    TarvikAdvEngine* engine = Engine();
    TarvikAdvDataManager* data = engine ? engine->DataManager() : nullptr;
    // The arguments are pairs of layer and character. A last one without a partner is ignored: of
    // five, the first four are used.
    for (std::size_t i = 0; i + 1 < argsList.size(); i += 2) {
        const std::string& layer = argsList[i];
        if (layer.empty() || !data) continue;
        const AdvCharacterData* row = data->FindCharacter(argsList[i + 1]);
        engine::Node* node = FindLayer(layer);
        if (!row || !node) {
            // A layer given with an empty character name is an intentional gap and is skipped
            // without a warning.
            if (!argsList[i + 1].empty())
                engine::Log::Warning("scenario stage: no character \"" + argsList[i + 1] +
                                     "\" or layer \"" + layer + "\"; skipped");
            continue;
        }
        CreateCharacter(*row, node, true);
    }
    // Runs even when no character was placed; an empty name leaves the current picture.
    ChangeBackgroundSprite(background);
}

// Returns true only when a character was created. A missing layer, an empty name or an unknown
// character is logged, while an occupied layer is refused silently.
bool TarvikAdvGraphicManager::AddCharacter(const std::string& characterName,
                                           const std::string& layerName, bool visible) {
    engine::Node* layer = FindLayer(layerName);
    if (!layer || layer->IsDestroyed() || characterName.empty()) {
        engine::Log::Warning("scenario stage: no layer \"" + layerName + "\" for \"" +
                             characterName + "\"");
        return false;
    }
    // One character per layer: the layer is refused while anyone stands in it.
    for (std::size_t i = 0; i < layer->ChildCount(); ++i)
        if (!layer->GetChild(i)->IsDestroyed()) return false;
    TarvikAdvEngine* engine = Engine();
    const AdvCharacterData* row = engine && engine->DataManager()
                                      ? engine->DataManager()->FindCharacter(characterName)
                                      : nullptr;
    if (!row) {
        engine::Log::Warning("scenario stage: no character \"" + characterName + "\"");
        return false;
    }
    CreateCharacter(*row, layer, visible);
    return true;
}

// Builds the figure, names its node, then adds the face changer, animation and stand. The caller
// has already checked the row and the layer.
void TarvikAdvGraphicManager::CreateCharacter(const AdvCharacterData& chara, engine::Node* parent,
                                              bool visible) {
    const std::int64_t id = FileId(chara.fileNamePath);
    if (id < 1)
        engine::Log::Warning("scenario stage: character \"" + chara.characterName +
                             "\" has no story picture (\"" + chara.fileNamePath +
                             "\"); the placeholder stands in");
    // The downloaded template when there is one; the kit's figure stands in for it.
    const auto storyTemplate = id < 1 ? nullptr : chara.LoadCharacterStoryTemplate();
    engine::Node* node = AdvStoryCharacter::Instantiate(id, parent, storyTemplate.get());
    node->SetActive(visible);
    // RemoveCharacter finds the node by this name, so it has to be the table's characterName.
    node->SetName(chara.characterName);
    node->AddComponent<TarvikAdvCharacterFaceChanger>();
    auto* anim = node->AddComponent<TarvikAdvAnimation>();
    auto* stand = node->AddComponent<AdvCharacterStand>();
    // Set before Initialize, so the stand knows its layer by then.
    stand->layerName = parent->Name();
    stand->Initialize();
    // Registered under the node's name, the same key RemoveCharacter uses to erase the entry.
    AddCharacterStandDictionary(parent->Name(), stand);
    anim->Initialize();
    if (TarvikAdvEngine* engine = Engine())
        if (TarvikAdvAnimationManager* animations = engine->AnimationManager()) {
            // The owner is set only when the engine has an animation manager; without one the
            // animation is neither owned nor registered.
            anim->owner = engine::Ref<AdvStageComponent>(animations);
            animations->AddAnimationDictionary(parent->Name(), anim);
        }
    Record("AddCharacter " + chara.characterName + " on " + parent->Name() +
           (visible ? "" : " hidden"));
}

void TarvikAdvGraphicManager::AddCharacterStandDictionary(const std::string& key,
                                                          AdvCharacterStand* stand) {
    // Keeps one entry per layer: a new stand takes over the existing entry in place, and a new key
    // is added at the end.
    for (auto& [name, existing] : characterStandManagerDic)
        if (name == key) {
            existing = stand;
            return;
        }
    characterStandManagerDic.emplace_back(key, stand);
}

// Either argument may be left empty. Without a layer, the character's own stand tells which layer
// to use; without a character, the layer's first child is removed.
void TarvikAdvGraphicManager::RemoveCharacter(const std::string& characterName,
                                              const std::string& layerName) {
    std::string layer = layerName;
    if (layer.empty())
        for (auto& [name, stand] : characterStandManagerDic)
            if (stand && stand->CharacterName() == characterName) {
                layer = stand->GetNode()->Parent()->Name();
                break;
            }
    engine::Node* layerNode = FindLayer(layer);
    // The child count check also protects GetChild(0) on the next line.
    if (!layerNode || layerNode->IsDestroyed() || layerNode->ChildCount() == 0) return;
    std::string name = characterName.empty() ? layerNode->GetChild(0)->Name() : characterName;
    // Searched by name below the layer. When that character does not stand there, nothing is
    // removed and the stand entry stays.
    engine::Node* node = TarvikAdvCharacterFaceChanger::FindDescendant(layerNode, name);
    if (!node) return;
    for (auto it = characterStandManagerDic.begin(); it != characterStandManagerDic.end(); ++it)
        if (it->first == layer) {
            // Erasing invalidates the iterator, so the loop ends here; a layer has at most one
            // entry.
            characterStandManagerDic.erase(it);
            break;
        }
    Record("RemoveCharacter " + name + " from " + layer);
    // At once: the next row may put someone into this layer in the same frame.
    engine::DestroyImmediate(node);
}

void TarvikAdvGraphicManager::ChangeCharacterFace(int eyeId, int mouthId,
                                                  const std::string& characterName) {
    AdvCharacterStand* stand = FindStand(characterName);
    // A character who is not on stage has no stand, and the change is dropped without a log line.
    if (!stand) return;
    stand->ChangeFace(eyeId, mouthId);
    Record("ChangeFace " + characterName + " eye " + std::to_string(eyeId) + " mouth " +
           std::to_string(mouthId));
}

void TarvikAdvGraphicManager::ChangeBackgroundSprite(const std::string& backgroundName) {
    TarvikAdvEngine* engine = Engine();
    const AdvBackgroundData* row = engine && engine->DataManager()
                                       ? engine->DataManager()->FindBackground(backgroundName)
                                       : nullptr;
    if (!row) {
        if (!backgroundName.empty())
            engine::Log::Warning("scenario stage: no background \"" + backgroundName +
                                 "\"; the stage keeps its picture");
        return;
    }
    std::string sprite = BackgroundSprite(*row);
    // A row without a usable picture still changes the stage: the missing-sprite placeholder is
    // shown and the name is recorded as the current background.
    if (sprite.empty() || !engine::SpriteLibrary::Current().Find(sprite)) {
        engine::Log::Warning("scenario stage: background \"" + backgroundName +
                             "\" has no picture \"" + row->fileNamePath +
                             "\"; the placeholder stands in");
        sprite = std::string(engine::SpriteLibrary::kMissingSprite);
    }
    background_ = backgroundName;
    if (backgroundImage) backgroundImage->SetSprite(sprite);
    Record("Background " + backgroundName);
}

// Runs in two equal halves: the cover fills from 0 to 1, the picture is swapped behind it, then
// the cover empties again. The engine's next step comes from the second half's completion.
void TarvikAdvGraphicManager::ChangeBackgroundWithTransition(const std::string& backgroundName,
                                                             float duration, float r, float g,
                                                             float b) {
    Record("BackgroundTransition " + backgroundName + " over " + AdvNumberText(duration) +
           " s through (" + AdvNumberText(r) + ", " + AdvNumberText(g) + ", " + AdvNumberText(b) +
           ")");
    // With a duration of 2 each half takes 1 second; zero or a negative duration gives halves of
    // 0.
    const float half = duration > 0 ? duration * 0.5f : 0;
    // The callbacks run later, so they hold a reference they can test instead of a bare this,
    // which might be gone by then.
    engine::Ref<TarvikAdvGraphicManager> self(this);
    engine::Ref<engine::Image> cover = fadeTexture;
    if (cover) {
        // The cover keeps its alpha from the layout; the cut-out range is its fill.
        engine::Color c = cover->GetColor();
        cover->SetColor({r, g, b, c.a});
        cover->GetNode()->SetActive(true);
        // Starts empty, so the cover does not hide the old picture at once.
        cover->SetFillAmount(0);
        engine::Tweens::To([cover] { return cover ? cover->FillAmount() : 0.0f; },
                           [cover](float v) {
                               if (cover) cover->SetFillAmount(v);
                           },
                           1.0f, half, cover.Get())
            ->SetEase(engine::Ease::Linear)
            .SetUpdate(true);
    }
    // Raised once for each transition and lowered when its second half completes.
    ++running_;
    // The delay equals the length of the first fill, so the swap comes when the cover is full.
    engine::Tweens::DelayedCall(
        half,
        [self, cover, backgroundName, half] {
            if (!self) return;
            self->ChangeBackgroundSprite(backgroundName);
            // Created without checking for a cover, because its completion is what lets the
            // scenario go on; without a cover only the picture changes.
            auto back = engine::Tweens::To([cover] { return cover ? cover->FillAmount() : 0.0f; },
                                           [cover](float v) {
                                               if (cover) cover->SetFillAmount(v);
                                           },
                                           0.0f, half);
            back->SetEase(engine::Ease::Linear).SetUpdate(true);
            back->OnComplete([self, cover] {
                if (cover) cover->GetNode()->SetActive(false);
                if (!self) return;
                --self->running_;
                // Comes last, after the cover is hidden and the counter lowered, since SetNext may
                // run further rows at once.
                if (TarvikAdvEngine* e = self->Engine()) e->SetNext();
            });
        },
        true);
}

// Goes over the stands twice, and the comparison picks listeners in the first pass and the speaker
// in the second, so each stand is animated once. With A, B and C on stage and B speaking, the
// order is A, C, B. A speaker who is not on stage leaves everyone a listener.
void TarvikAdvGraphicManager::ChangeTalkingCharacter(const std::string& speaker,
                                                     bool keepLayerPlace) {
    // The listeners take their places first, so the speaker's layer ends in front of them.
    for (bool speakers : {false, true})
        for (auto& [layer, stand] : characterStandManagerDic)
            if (stand && (stand->CharacterName() == speaker) == speakers)
                stand->TalkingAnimation(speakers, keepLayerPlace, LayerIndex(layer));
}

}  // namespace Vornex::Scenario
