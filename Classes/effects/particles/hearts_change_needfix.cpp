/*
 * Describes a short burst of four particles and starts it through initWithRecipe, with a picture
 * embedded as text besides the texture file. The speed drives the particles outwards, the negative
 * radial acceleration pulls them back, and the tangential one bends their paths.
 */
#include "Classes/effects/particles/hearts_change_needfix.h"

using namespace engine;

namespace {

// Alpha goes from 0.5 to about 1, so the hearts grow more solid with age and do not fade out.
constexpr ParticleDesign kDesign{
    .count = 4,
    .duration = 0.4f,
    .life = {0.7208583f, 0.3847389f},
    .angle = {113.9159f, 175.6175f},
    .startSize = {10, 5},
    .endSize = {5, 20},
    .endSpin = {10, 10},
    .startColor = {.mean = {0.4017226f, 0.8057718f, 0.2193477f, 0.5f}, .variance = {0, 0, 0, 0.06857342f}},
    .endColor = {.mean = {0.4014461f, 0.7619299f, 0.3203508f, 1},
                 .variance = {0.04607235f, 0.06723566f, 0.05953018f, 0.09053938f}},
    .speed = {94.71319f, 43.07577f},
    .radialAcceleration = {-57.04187f, 17.55139f},
    .tangentialAcceleration = {144.3708f, -187.6069f},
};

// A white heart, 67 x 61.
constexpr std::string_view kFallbackPicture =
    "H4sIAAAAAAACA+2bUU4EIQyGy64xm/iiD+qLJ/AOpg/7vC9eiKP1Ih7BO1RcMU50snEYBgr8nZRMmAnMfGkLgXI60TMRv9Ph61JV"
    "gkKhmykH9UFF/4rEZz5TX/4ffXGl/08Rn/D/qf1szSX125YyKdVPqi2I5hee6Se3SEYb2eL75niU6scqh6ktl5A1PET7EqkcJ61J"
    "SjztWWATabYxglgaO2oLwz8W+YkMwkIQKxbFDLAAC7AAC7AAizUsML/AvBMsEDOWrGEIYgXWchRrfKP6iajdvZHSwor9kVSb6NU2"
    "WNftIwpsorsxxVreRSvziV59RXSbvJyRfaP1cYW1jZyt1mJEq7FDtGxuo4CDaR61OFjjUZuDFR5WONQeX7zazZXvaf5gNV/6t09Y"
    "51Aihoi2e75kJJ8o4TPSAYdc52J6PZclnceF3HGEB+FwyUZkQAZzPEbnMI2r4AA1qXTjiPZE5OgYChfvX0KxO99fBT24fawPL7vr"
    "eL8Lxd35eailW3cf60ONe5i08/j9Dr+5p0k7rz/tfMoHOBvFXHZAAAA=";

}  // namespace

bool hearts_change_needfix::initGenerated() {
  // The recipe names both a texture file and the embedded picture, and sets a fixed position,
  // which the design itself does not hold.
  return initWithRecipe({.name = "hearts_change_needfix",
                         .textureFile = "hearts_change_needfix.png",
                         .fallbackPicture = kFallbackPicture,
                         .sizes = Sizes::Fixed,
                         .position = {160, 240},
                         .design = kDesign});
}
