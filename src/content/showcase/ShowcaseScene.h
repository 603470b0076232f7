// "Showcase": the landscape, the seven animals playing their clips, the sky switch,
// particles and a HUD with every kind of UI element.
#pragma once

namespace prowl {

void RegisterShowcase();

}  // namespace prowl
