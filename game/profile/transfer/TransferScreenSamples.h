// How the gallery and the every-screen test reach the transfer screens the way a player does.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik::TransferScreenSamples {

// The settings menu, the password pop, a password typed and OK: the code the server issued.
void OpenIssuedCode(engine::Runtime& runtime);
// The inquiry form with its type pull-down open.
bool OpenTypePullDown(engine::Runtime& runtime);

}  // namespace Tarvik::TransferScreenSamples
