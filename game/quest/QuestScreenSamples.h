// The quest screen's later pictures: the first story chapter's stage list over its map, the
// chapter's mini character walked to the selected stage.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::QuestScreenSamples {

bool OpenFirstStoryChapter(engine::Runtime& runtime);

}  // namespace Tarvik::QuestScreenSamples
