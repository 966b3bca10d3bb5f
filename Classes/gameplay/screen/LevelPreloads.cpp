#include "Classes/gameplay/screen/LevelPreloads.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/render/TexturePreloader.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kPictures[] = {
    // These are drawn in turn all over the board. Coming first, they share a page and so a draw call.
    "bubble_animations_l320_480.png", "bubble_blast_particle.png", "key.png",
    // What the first frames show.
    "bg.jpg", "body.png", "upper_body.png", "weight.png", "bar_empty.png", "bar_fill.png", "bomb_empty.png",
    "fireball_empty.png", "menuop_bg.png", "moves_font.png", "score_font1.png", "ui_keys.png", "ui_shine.png",
    "ui_board.png", "ui_ribbon.png",
    // What play brings.
    "bomb_explosion.png", "explosion.png", "fireball_explosion.png", "fireball_frames.png",
    "bomb_to_shine.png", "bomb_shine_frames.png", "fireball_to_shine.png", "fire_ball_shine.png",
    "bubble_drop.png",
    // A win.
    "magictime_bg.png", "magictime_magic.png", "magictime_hat.png", "magictime_text.png"};

constexpr const char* kSounds[] = {
    "button",    "in_game_start", "shoot1",     "shoot2",     "shoot3",      "mine_hit",  "pop1",
    "pop2",      "pop3",          "pop4",       "pop5",       "pop6",        "pop7",      "rescue1",
    "rescue2",   "rescue3",       "switch",     "Combo",      "bubble_drop", "star_mid1", "star_mid2",
    "star_mid3", "bomb_l",        "fireball_l", "fireball_f", "bubble_clear"};
constexpr std::string_view kSoundTimer = "preloadLevelAssets";

/// One a frame, for they are decoded on the game thread.
void preloadSounds() {
  Scheduler::getInstance()->schedule(kSoundTimer, 0, [next = std::begin(kSounds)](float) mutable {
    Audio::getInstance()->preloadEffect(format("sounds_ogg/%s.ogg", *next));
    if (++next == std::end(kSounds)) Scheduler::getInstance()->unschedule(kSoundTimer);
  });
}

}  // namespace

void preloadLevelAssets() {
  for (const char* picture : kPictures) TexturePreloader::getInstance()->add(picture);
  preloadSounds();
}

}  // namespace puzzle
