// The first-time scenes after a receive: each new character's reveal, then its scene. The
// state lives here, apart from the present box, which the reveals of a receive-all replace.
#pragma once

#include <deque>
#include <memory>

namespace Tarvik {

class MasterCharacterEntity;

class PresentboxFirstTimeSequence {
public:
    using MasterCharacter = std::shared_ptr<MasterCharacterEntity>;
    PresentboxFirstTimeSequence() = delete;

    // A single receive: the reveal, its scene, then the present box again.
    static void PlaySingle(MasterCharacter character);
    // A receive-all: the reveals replace the box one after another; a fresh box at the end.
    static void PlayAll(std::deque<MasterCharacter> queue);
};

}  // namespace Tarvik
