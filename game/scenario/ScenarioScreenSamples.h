// How the story and the first-time scene are opened and played on for their pictures: the
// fixture world's first chapter (lines with speakers, stands, a choice), and the first
// character of the world's first-time rows.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::ScenarioScreenSamples {

void ChooseFirstChapter(engine::Runtime& runtime);
// A speaker's second line typed out in full, past the stands' dimming.
bool PlayToSpokenLine(engine::Runtime& runtime);
bool PlayToChoices(engine::Runtime& runtime);
// The first choice taken, played on to a backlog longer than its view, the backlog opened.
bool OpenBacklog(engine::Runtime& runtime);
void MeetFirstTimeCharacter(engine::Runtime& runtime);

}  // namespace Tarvik::ScenarioScreenSamples
