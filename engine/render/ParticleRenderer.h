#pragma once
#include <string>

#include "engine/render/Billboard.h"
#include "engine/runtime/Component.h"

namespace rv {

// How the ParticleSystem on the same object looks: the picture of each
// particle and how it blends. A particle system without one draws soft
// additive glows.
class ParticleRenderer : public Component {
  public:
    std::string picture = "spr_Glow";
    BillboardBlend blend = BillboardBlend::Additive;
};

}  // namespace rv
