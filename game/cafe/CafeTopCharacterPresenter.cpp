/*
 * Fills the café room with idols, the player's characters and walkers, and lets idols and
 * characters answer taps with a voice and a tracking event. CafeTopCharacterPresenter::Initialize
 * gathers the components below its node, then sets up the idols, the characters and the walkers in
 * that order. The tap and walk loops are coroutines started on the figures' own components; each
 * holds a Ref to its figure and tests it again after a wait, since the figure may be gone by then.
 * Tap loops start only on nodes active in the hierarchy, so a figure has to be shown before its
 * voice is initialized.
 */
#include "game/cafe/CafeTopCharacterPresenter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/ext/ExCollection.h"
#include "framework/random/ExRandom.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/core/enums/CustomEventType.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {

// The place id alone decides, not the time left; without a user no outing counts as under way.
bool OutingUnderWay() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return user && user->SalesPlaceId() != 0;
}

void Show(engine::Component* c, bool shown) {
    if (c) c->GetNode()->SetActive(shown);
}

// Integers and doubles are separate JSON kinds, so both 5 and 5.0 have to be accepted here.
float Number(const engine::JsonValue* v, float fallback) {
    if (!v) return fallback;
    if (v->IsInteger()) return static_cast<float>(v->AsInteger());
    if (v->IsDouble()) return static_cast<float>(v->AsDouble());
    return fallback;
}

// Anything but a two-element list gives the whole fallback, while a bad coordinate falls back
// alone: ["x", 40] with fallback (10, 20) gives (10, 40).
engine::Vector2 Point(const engine::JsonDict& properties, const char* key,
                      engine::Vector2 fallback) {
    const auto* v = properties.Find(key);
    if (!v || !v->IsList() || v->AsList()->size() != 2) return fallback;
    const auto& xy = *v->AsList();
    return {Number(&xy[0], fallback.x), Number(&xy[1], fallback.y)};
}

// A rig among the built-in resources; none when it is missing or damaged.
SkeletonDataAsset BuiltInRig(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return nullptr;
    // A damaged rig costs one figure its animation and leaves a log line; the exception does not
    // stop the rest of the room from being set up.
    try {
        return engine::SkeletonData::LoadFromJson(text->Text(), path);
    } catch (const std::exception& e) {
        engine::Log::Error("café rig " + path + " is damaged: " + e.what());
        return nullptr;
    }
}

}  // namespace

// ---- idols ----

void CafeTopIdolController::ApplyLayoutProperties(const engine::JsonDict& properties) {
    // A wrong value type is refused like an unknown key: idolId written as a string throws.
    for (const auto& [key, value] : properties) {
        if (key == "idolId" && value.IsInteger())
            idolId = static_cast<std::int32_t>(value.AsInteger());
        else
            throw std::runtime_error("CafeTopIdolController takes no property \"" + key + "\"");
    }
}

// The same name serves as folder and file prefix: idol 1311 in dress 2 gives
// "cafe_chr_1311_2/cafe_chr_1311_2_SkeletonData" below the Cafe folder.
std::string CafeTopIdolController::RigPath(std::int32_t idolId, std::int64_t dressId) {
    const std::string name = "cafe_chr_" + std::to_string(idolId) + "_" + std::to_string(dressId);
    return "data/50_SkeletonTexture/Cafe/" + name + "/" + name + "_SkeletonData";
}

void CafeTopIdolController::Initilize() {
    SetFieldsFromSceneNodes();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Dress 0 stands in when there is no user, and the rig passed on may be null.
    if (auto* player = skeletonGraphicPlayer.Get())
        player->Initialize(BuiltInRig(RigPath(idolId, user ? user->SelectDressId() : 0)));
    if (OutingUnderWay()) GetNode()->SetActive(false);
}

void CafeTopIdolController::InitializeVoice() {
    // Binds the fields itself, so it does not depend on Initilize having run. The running check
    // matters because UpdateIdle calls this repeatedly, and a second loop would answer the same
    // tap twice.
    SetFieldsFromSceneNodes();
    // Before the room is shown (the level still hidden) no loop can run; the showing starts it.
    if (!idolButton || tapLoop_.IsRunning() || !GetNode()->ActiveInHierarchy()) return;
    tapLoop_ = StartCoroutine(TapLoop(engine::Ref(this)));
}

engine::Task CafeTopIdolController::TapLoop(engine::Ref<CafeTopIdolController> self) {
    while (self && self->idolButton) {
        co_await Vornex::ExTrigger::OnClickAsCoroutine(self->idolButton.Get());
        if (!self) co_return;
        self->OnClickIdleButton();
    }
}

std::string CafeTopIdolController::VoiceClipName(std::int32_t idolId, int n) {
    char text[64];
    // The last digit of the id picks the voice set, and n appears twice, once padded: idol 1312
    // with n = 7 gives "cv_idol2_007_cafe7".
    std::snprintf(text, sizeof text, "cv_idol%d_%03d_cafe%d", idolId % 10, n, n);
    return text;
}

std::string CafeTopIdolController::IdolName(std::int32_t idolId) {
    switch (idolId) {
        case 1311:
            return "ハルナ";
        case 1312:
            return "ミズキ";
        case 1313:
            return "カエデ";
    }
    return {};
}

void CafeTopIdolController::OnClickIdleButton() {
    // The + 1 counts on Range leaving out its upper bound, so that the draw runs from 1 to 12.
    const int n = Vornex::ExRandom::Range(1, kVoiceCount + 1);
    SoundManager::Play(VoiceClipName(idolId, n));
    const std::string name = IdolName(idolId);
    // An id without a fixed name still plays its voice but sends no event.
    if (!name.empty())
        OfferwallHelper::SetTrackEvent(CustomEventType::Cafe, CustomEventName::CafeIdleTapCount,
                                       name, 0);
}

// ---- character places ----

void CafeTopUnitController::Initilize(std::int64_t characterId) {
    SetFieldsFromSceneNodes();
    // The result may be null. The node is then still named and given its picture, but it gets no
    // rig, ignores taps and is left out of ShownCharacterIds.
    masterCharacter = MasterCharacterRepository::FindById(characterId);
    GetNode()->SetName("Unit_" + std::to_string(characterId));
    if (auto* image = unitImage.Get())
        image->SetSprite("Icon/chara_" + std::to_string(characterId));
    if (auto* player = skeletonGraphicPlayer.Get(); player && masterCharacter) {
        player->Initialize(masterCharacter->LoadSkeletonDataAsset(AssetBundleCategoryType::Cafe));
        // The animation can only start once the player has accepted a rig; otherwise the picture
        // set above has to do.
        if (player->IsInitialize()) player->PlayAnimation("wait", true, 0);
    }
}

void CafeTopUnitController::InitializeVoice() {
    SetFieldsFromSceneNodes();
    if (!unitButton || tapLoop_.IsRunning() || !GetNode()->ActiveInHierarchy()) return;
    tapLoop_ = StartCoroutine(TapLoop(engine::Ref(this)));
}

engine::Task CafeTopUnitController::TapLoop(engine::Ref<CafeTopUnitController> self) {
    while (self && self->unitButton) {
        co_await Vornex::ExTrigger::OnClickAsCoroutine(self->unitButton.Get());
        if (!self) co_return;
        self->OnClickUnitButton();
    }
}

void CafeTopUnitController::OnClickUnitButton() {
    if (!masterCharacter) return;
    const std::string voice =
        MasterCharacterVoiceRepository::GetCafeVoiceNameByCharacterId(masterCharacter->Id());
    // A character without a café voice stays silent, yet the tap is still counted below.
    if (!voice.empty()) SoundManager::Play(voice);
    OfferwallHelper::SetTrackEvent(CustomEventType::Cafe, CustomEventName::CafeUnitTapCount,
                                   masterCharacter->Name().value_or(""), 0);
}

// ---- walkers ----

void CafeTopWalkController::ApplyLayoutProperties(const engine::JsonDict& properties) {
    // A malformed point silently keeps its earlier value, whereas an animation name that is not a
    // string ends in the throw.
    for (const auto& [key, value] : properties) {
        if (key == "startPosition")
            startPosition = Point(properties, "startPosition", startPosition);
        else if (key == "endPosition")
            endPosition = Point(properties, "endPosition", endPosition);
        else if (key == "waitAnimationName" && value.IsString())
            waitAnimationName = value.AsString();
        else if (key == "moveAnimationName" && value.IsString())
            moveAnimationName = value.AsString();
        else
            throw std::runtime_error("CafeTopWalkController takes no property \"" + key + "\"");
    }
}

void CafeTopWalkController::Initialize() {
    SetFieldsFromSceneNodes();
    const float dx = endPosition.x - startPosition.x;
    const float dy = endPosition.y - startPosition.y;
    // Straight-line length, used for both directions: from (0, 0) to (30, 40) it is 50.
    distance = std::sqrt(dx * dx + dy * dy);
    // A second walk left running would move the same node and share rate with the new one.
    if (walk_.IsRunning()) walk_.Stop();
    walk_ = StartCoroutine(PlayWalkAnimation(engine::Ref(this)));
}

void CafeTopWalkController::Place(engine::Vector2 at) {
    engine::Node* node = walkNode.Get();
    if (!node) return;
    // A UI node is placed by its anchored position; any other node is moved locally, with z set to
    // 0.
    if (auto* rect = node->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(at);
    else
        node->SetLocalPosition({at.x, at.y, 0});
}

void CafeTopWalkController::Play(const std::string& animation) {
    if (auto* player = skeletonGraphicPlayer.Get(); player && player->IsInitialize())
        player->PlayAnimation(animation, true, 0);
}

engine::Task CafeTopWalkController::Leg(engine::Ref<CafeTopWalkController> self,
                                        engine::Vector2 from, engine::Vector2 to) {
    // The caller must have checked self just before, as it is used here ahead of the first wait.
    self->rate = 0;
    if (engine::Node* node = self->walkNode.Get()) {
        engine::Vector3 scale = node->LocalScale();
        // A leg of at least one unit leftwards gives -1 and mirrors the figure, and one rightwards
        // gives 1, so it turns round for the way back.
        scale.x = std::clamp(to.x - from.x, -1.0f, 1.0f);
        node->SetLocalScale(scale);
    }
    self->Play(self->moveAnimationName);
    // A walker whose two points coincide has nowhere to go.
    const float step = self->distance > 0 ? kStepPerFrame / self->distance : 2.0f;
    // Progress is counted in frames, not seconds: distance 50 gives a step of 0.01, about a
    // hundred frames per leg. The position is set before rate grows, so the last one may lie just
    // short of the end, by less than a step. With the step of 2 the figure is placed once and the
    // leg is over.
    while (self && self->rate <= 1) {
        const float r = self->rate;
        self->Place({from.x + (to.x - from.x) * r, from.y + (to.y - from.y) * r});
        self->rate += step;
        co_await engine::NextFrame();
    }
}

engine::Task CafeTopWalkController::PlayWalkAnimation(engine::Ref<CafeTopWalkController> self) {
    // Runs until the figure is destroyed or Initialize stops it. The checks after each leg and
    // rest are needed because Play is called through self.
    while (self) {
        co_await Leg(self, self->startPosition, self->endPosition);
        if (!self) co_return;
        self->Play(self->waitAnimationName);
        co_await engine::WaitForSeconds(kRestSeconds);
        if (!self) co_return;
        co_await Leg(self, self->endPosition, self->startPosition);
        if (!self) co_return;
        self->Play(self->waitAnimationName);
        co_await engine::WaitForSeconds(kRestSeconds);
    }
}

// ---- the room ----

void CafeTopCharacterPresenter::CollectParts() {
    // Emptying first keeps a repeated Initialize from listing a figure twice.
    idolList.clear();
    unitList.clear();
    walkList.clear();
    for (auto* idol : GetNode()->GetComponentsInChildren<CafeTopIdolController>(true))
        idolList.emplace_back(idol);
    for (auto* unit : GetNode()->GetComponentsInChildren<CafeTopUnitController>(true))
        unitList.emplace_back(unit);
    for (auto* walker : GetNode()->GetComponentsInChildren<CafeTopWalkController>(true))
        walkList.emplace_back(walker);
}

void CafeTopCharacterPresenter::UpdateIdle() {
    // Allows a call before Initialize has filled the lists.
    if (idolList.empty()) CollectParts();
    const bool outing = OutingUnderWay();
    for (auto& idol : idolList) {
        if (!idol) continue;
        if (outing) {
            Show(idol.Get(), false);
            continue;
        }
        // Showing comes first, because InitializeVoice gives up on an inactive node. Initilize
        // runs again on each update and so picks up a changed dress.
        Show(idol.Get(), true);
        idol->Initilize();
        idol->InitializeVoice();
    }
}

void CafeTopCharacterPresenter::Initialize() {
    CollectParts();
    UpdateIdle();
    std::vector<std::shared_ptr<UserCharacterGroupEntity>> units;
    // Copied, so the shuffle reorders only this local list. Without any units the list stays empty
    // and all character places end up hidden.
    if (auto all = UserCharacterGroupRepository::FindAllUnit()) units = *all;
    Vornex::ExCollection::Shuffle(units);
    std::vector<std::int64_t> categories;
    for (const auto& unit : units) {
        if (categories.size() >= kMaxCategories) break;
        if (!unit || !unit->MasterCharacterCategory()) continue;
        const std::int64_t category = unit->MasterCharacterCategoryId();
        // Keeps the first appearance of each category in shuffled order: units of categories 7, 7,
        // 3 give 7, 3.
        if (std::find(categories.begin(), categories.end(), category) == categories.end())
            categories.push_back(category);
    }
    std::vector<std::int64_t> taken;
    for (std::int64_t category : categories) {
        auto groups = UserCharacterGroupRepository::FindAllByCharacterCategoryId(category);
        if (!groups || groups->empty()) continue;
        Vornex::ExCollection::Shuffle(*groups);
        // One random character per category, so no category appears twice in the room. A category
        // without groups is skipped, which can leave fewer characters than categories.
        taken.push_back(groups->front()->CharacterId());
    }
    // The places are shuffled too, so the characters do not always fill the same spots. With eight
    // places and three characters, the first three after the shuffle are used and the other five
    // hidden.
    Vornex::ExCollection::Shuffle(unitList);
    for (std::size_t i = 0; i < unitList.size(); ++i) {
        CafeTopUnitController* place = unitList[i].Get();
        if (!place) continue;
        if (i < taken.size()) {
            place->Initilize(taken[i]);
            // Has to stand before InitializeVoice, which starts no loop on a hidden place.
            Show(place, true);
            place->InitializeVoice();
        } else {
            Show(place, false);
        }
    }
    // Walkers the layout keeps hidden are passed over and start no walk.
    for (auto& walker : walkList)
        if (walker && walker->GetNode()->ActiveInHierarchy()) walker->Initialize();
}

std::vector<std::int64_t> CafeTopCharacterPresenter::ShownCharacterIds() const {
    std::vector<std::int64_t> ids;
    // Tests the place's own active flag, so the ids are also reported while a parent node is
    // hidden. The order is that of the last shuffle.
    for (const auto& place : unitList)
        if (place && place->GetNode()->ActiveSelf() && place->masterCharacter)
            ids.push_back(place->masterCharacter->Id());
    return ids;
}

}  // namespace Tarvik
