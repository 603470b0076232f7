// ChangeSkin: dresses the player animal's model in the skin worn ("NowSkin").
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace prowl {

/// On the model. Takes its own object's renderer on its first frame; every frame, when
/// "NowSkin" holds "sN" (N from 1 to 10) the renderer wears the material sN. With no skin
/// stored the model keeps the look the scene gave it.
class ChangeSkin : public Behaviour {
    PROWL_COMPONENT(ChangeSkin, Behaviour)
public:
    Ref<SkinnedMeshRenderer> smr;
    SkinMaterialHandle s1, s2, s3, s4, s5, s6, s7, s8, s9, s10;

    void Start() override;
    void Update() override;

    /// The material field of skin n (1 to 10).
    SkinMaterialHandle& Material(int n);
    /// Fills s1 .. s10 in order.
    void SetMaterials(const std::array<SkinMaterialHandle, 10>& materials);
};

}  // namespace prowl
