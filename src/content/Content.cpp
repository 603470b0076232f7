// Registration of every scene and template.
#include "content/Content.h"

#include "content/effects/EffectsScene.h"
#include "content/flow/FlowScenes.h"
#include "content/menu/MenuScene.h"
#include "content/offers/OfferContent.h"
#include "content/player/PlayerContent.h"
#include "content/sandbox/SandboxScene.h"
#include "content/scenes/GameScenes.h"
#include "content/showcase/ShowcaseScene.h"
#include "content/town/TownContent.h"
#include "content/ui/SpriteArt.h"
#include "content/wildlife/WildlifeContent.h"

namespace prowl {

// Installs the sprite painter, then calls the registration function of each content area in turn;
// each one adds its own content, and nothing is returned or checked. A new content area takes
// effect only once its function is called here.
void RegisterContent() {
    Sprite::SetPainter(&PaintedSprite);
    RegisterSandbox();
    RegisterShowcase();
    RegisterPlayerContent();
    RegisterWildlifeContent();
    RegisterGameScenes();
    RegisterFlowScenes();
    RegisterTownContent();
    RegisterMenuContent();
    RegisterOfferTemplates();
    RegisterEffectsContent();
}

// Must equal the name under which the scene is registered.
std::string DefaultStartScene() { return "Boot"; }

}  // namespace prowl
