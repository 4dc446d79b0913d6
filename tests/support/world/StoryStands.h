// The story characters' templates the fake content serves as bundles: for every character of
// the master rows and every stand the built-in scenarios name (story_stands.json beside the
// world file), a node template of the kit's stand parts with a shadow at its feet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvik_test {

// The template's layout text ("chr_story_" and the id in six digits at its root).
std::string StoryStandLayoutJson(std::int64_t characterId);

// The ids that get a template: those of story_stands.json in the world's folder, then those of
// the plain character master rows in masterDirectory (when it holds them); each once.
std::vector<std::int64_t> StoryStandIds(const std::string& worldFile,
                                        const std::string& masterDirectory);

}  // namespace tarvik_test
