/*
 * Describes a very short upward puff of grey particles and starts it through initWithRecipe, with
 * a picture embedded as text besides the texture file. The particles leave in a cone around 90
 * degrees and shrink as they age.
 */
#include "Classes/effects/particles/reg_cannon.h"

using namespace engine;

namespace {

// Both colours have alpha 1, so a particle goes by shrinking from about 20 to 3 and not by fading.
// Straight above the emitter the radial push outweighs gravity by 109.4819 - 100, about 9.5, so
// the puff does not sink there.
constexpr ParticleDesign kDesign{
    .count = 13,
    .duration = 0.1f,
    .life = {0.3904872f, 0},
    .angle = {90, 39.53222f},
    .startSize = {20, 5.37f},
    .endSize = {3, 5},
    .startColor = {.mean = {0.7414181f, 0.7530884f, 0.7467924f, 1}},
    .endColor = {.mean = {0.4669525f, 0.4506417f, 0.4786682f, 1}},
    .gravity = {0, -100},
    .speed = {95.8369f, 0},
    .radialAcceleration = {109.4819f, 0},
};

// A soft white disc, 56 x 56.
constexpr std::string_view kFallbackPicture =
    "H4sIAAAAAAACA+3awW3CMBQG4GeoKqRe4ND20lOOvaFeOkCuXCp1hazQFVihK2QFVugKrNAVUpcG1Xp6z35OHJL4EfRQFKLIn/7I"
    "gPN2O3gG2K5h9fdqmgaulaw2beXicKtARZ0zFxO2vDDlM0/N5fOUTPm8Yzuxi7O8B4ozj+UMufD4q0Bx3jGcro1z4fF/BIrzUs4h"
    "jTgzzoXHvw8U56WcbpaXsmGXO/ZPYVFe1zmkkbJRmVGmWliUlcsypTFkczOjTAdhUVacZWojnkso256xncf9JSzs5LKkjF3nnBgb"
    "5zoKy+eUGvvYyoCNc30Ly+fkjGUPI5WdxIZd0o1ySo2xPs5WobmkJjKLdfmcbpY1mnOqHsZQdlxufW2c8eAxxvokNpzdMZGLch6J"
    "DPsYY7JLnZskxzqRz2e7RHa+DH1Gn69rdkNvqTLU7BvLFjJ29U0lu9gMQ76p3Ztd71HKV2TkK2Yyt6SaY3L35X5/aphfNHw/aPl+"
    "v/7+nJ8v9/9Hmv7f5ro+kfv6kob1wdzXdzWsz+f+fEXD87Hcn29qeD6tob9AQ3+Ihv4eDf1ZGvrrtPRHaulv1dKfrKm/fDIFdwZg"
    "CQAGXu2bcfYXp/0bWyuzbI/bk81tu7+wb5vT5/YorM19e9weMQ/OdR7P52zBPDnXefu/zu/2A4BflwaaMQAA";

}  // namespace

bool reg_cannon::initGenerated() {
  return initWithRecipe({.name = "reg_cannon",
                         .textureFile = "particles_reg_cannon.png",
                         .fallbackPicture = kFallbackPicture,
                         .design = kDesign});
}
