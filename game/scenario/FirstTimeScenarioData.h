// One line of a character's first-time scene, taken from its master row.
#pragma once

#include <cstdint>
#include <string>

namespace Tarvik {

// Holds one line as plain values, set in the constructor and then readable through const getters.
// ScenarioPlayerPresenter builds one per master row and keeps them in a vector, taking the text,
// name, face and voice from the current entry.
class FirstTimeScenarioData {
public:
    // The text is taken by value and moved into place, so a temporary string passed in is not
    // copied again.
    FirstTimeScenarioData(std::int64_t id, std::int64_t characterId, std::int32_t sentenceNumber,
                          std::string text, std::int64_t voiceFileId, std::int32_t eyeType,
                          std::int32_t mouthType)
        : id_(id),
          characterId_(characterId),
          scenarioSentenceNumber_(sentenceNumber),
          scenarioText_(std::move(text)),
          voiceFileId_(voiceFileId),
          eyeType_(eyeType),
          mouthType_(mouthType) {}

    std::int64_t Id() const { return id_; }
    std::int64_t CharacterId() const { return characterId_; }
    // Carried along from the row, but it does not decide the playing order; the position in the
    // player's list does.
    std::int32_t ScenarioSentenceNumber() const { return scenarioSentenceNumber_; }
    const std::string& ScenarioText() const { return scenarioText_; }
    std::int64_t VoiceFileId() const { return voiceFileId_; }
    std::int32_t EyeType() const { return eyeType_; }
    std::int32_t MouthType() const { return mouthType_; }

private:
    std::int64_t id_;
    std::int64_t characterId_;
    std::int32_t scenarioSentenceNumber_;
    std::string scenarioText_;
    std::int64_t voiceFileId_;
    std::int32_t eyeType_;
    std::int32_t mouthType_;
};

}  // namespace Tarvik
