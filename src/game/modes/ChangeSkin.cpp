// ChangeSkin: the worn skin on the model, every frame.
#include "game/modes/ChangeSkin.h"

#include "engine/GameObject.h"
#include "game/modes/SkinKeys.h"

namespace prowl {
namespace {

// Turns a skin number into one of ten material members through a table of member pointers, which
// Update reads to dress the model and SetMaterials uses to fill the members.
constexpr std::array<SkinMaterialHandle ChangeSkin::*, SkinKeys::Count> Fields{
    &ChangeSkin::s1, &ChangeSkin::s2, &ChangeSkin::s3, &ChangeSkin::s4, &ChangeSkin::s5,
    &ChangeSkin::s6, &ChangeSkin::s7, &ChangeSkin::s8, &ChangeSkin::s9, &ChangeSkin::s10};

}  // namespace

void ChangeSkin::Start() { smr = Object().Get<SkinnedMeshRenderer>(); }

void ChangeSkin::Update() {
    int worn = SkinKeys::WornSkin();
    SkinnedMeshRenderer* renderer = smr.Get();
    if (worn == 0 || !renderer) return;
    renderer->SetSharedMaterial(Material(worn));
}

// There is no range check: 1 picks index 0 and 10 picks index 9, so Update has to leave on 0
// before calling this.
SkinMaterialHandle& ChangeSkin::Material(int n) { return this->*Fields[static_cast<size_t>(n - 1)]; }

void ChangeSkin::SetMaterials(const std::array<SkinMaterialHandle, 10>& materials) {
    for (int n = 1; n <= SkinKeys::Count; ++n) Material(n) = materials[static_cast<size_t>(n - 1)];
}

}  // namespace prowl
