#pragma once

#include "engine/particles/ParticleDesign.h"

/// The design that coin_part and new_star_spark share.
inline constexpr engine::ParticleDesign kGoldenBurst{
    .count = 73,
    .duration = 0.05f,
    .life = {0.05f, 0.8571914f},
    .angle = {0, 360},
    .startSize = {37.26708f, 30.32f},
    .startSpin = {0, 109.6002f},
    .endSpin = {0, 115.6444f},
    .startColor = {.mean = {0.9344695f, 0.8891193f, 0.5644045f, 0.74f}, .variance = {0.1734521f, 0, 0, 1}},
    .endColor = {.mean = {0.9412066f, 0.9412286f, 0.9412168f, 0.75f}, .variance = {0, 0, 0, 0.5186093f}},
    .speed = {190.79f, 111.84f},
};
