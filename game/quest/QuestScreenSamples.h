// The quest screen's later moments for its pictures: the story's chapter list, a stage's detail
// with its party and amulets, and the first story chapter's stage list over its map with the
// chapter's mini character walked to the selected stage.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::QuestScreenSamples {

// From the quest top, the story's chapters; false when the list never stands.
bool ShowChapters(engine::Runtime& runtime);
// From the chapter list, the first chapter's stages, then the detail of its first stage.
bool ShowStageDetail(engine::Runtime& runtime);
bool OpenFirstStoryChapter(engine::Runtime& runtime);

}  // namespace Tarvik::QuestScreenSamples
