// The further moments of the detail screens worth their own pictures: each tab as a player
// opens it, and the illustration zoomed in.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::AlbumDetailGallerySamples {

// The standing detail screen's profile or voice tab, clicked as a player would.
bool ShowProfileTab(engine::Runtime& runtime);
bool ShowVoiceTab(engine::Runtime& runtime);
// The illustration at twice its size.
bool ZoomIllustration(engine::Runtime& runtime);

}  // namespace Tarvik::AlbumDetailGallerySamples
