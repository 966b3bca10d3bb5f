/*
 * Maps the parts that sounds, music, fonts, pictures and particles play in the game to asset file
 * names, so a screen asks for a role and the file behind it can be swapped in one place. The fixed
 * names are inline getters that return string literals, while the names picked from a series are
 * only declared here. Sounds and music carry the folder `sounds_ogg/` and fonts `fonts/`;
 * pictures, sprite sheets and particles are bare file names. None of the inline getters opens a
 * file, so a mistyped name still compiles.
 */
#pragma once

namespace puzzle {

/// The names of the assets that several screens share. Every name stays valid for the whole run.
class SharedFiles {
 public:
  static SharedFiles* getInstance();

  // Sounds picked at random from several.
  const char* GetShootingSound() const;
  // The pick is random, so two calls in a row may give different names. A caller that needs one
  // sound twice must keep the pointer from its first call.
  const char* GetExplodeSound() const;
  const char* GetRescueSound() const;

  // Sounds picked by number. A number out of range gives the last of the series.
  /// `star` counts from 1.
  const char* GetStarSound(int star) const;
  const char* GetStarMidSound(int star) const;
  /// Cycles through three sounds as `shot` counts up.
  const char* GetShortShootingSound(int shot) const;
  /// `note` counts from 0.
  const char* GetBellSound(int note) const;

  // Other sounds.
  const char* GetStartBSound() const { return "sounds_ogg/start_b.ogg"; }
  // The pointer leads to a string literal: do not free it or write through it. Compare names by
  // content, since equal literals need not share an address.
  const char* GetLowMovesSound() const { return "sounds_ogg/low_moves.ogg"; }
  const char* GetAddMovesSound() const { return "sounds_ogg/add_moves.ogg"; }
  const char* GetSlidBSound() const { return "sounds_ogg/slide_b.ogg"; }
  const char* GetBuyBSound() const { return "sounds_ogg/buy_b.ogg"; }
  const char* GetInGameStartSound() const { return "sounds_ogg/in_game_start.ogg"; }
  const char* GetBubbleDropSound() const { return "sounds_ogg/bubble_drop.ogg"; }
  const char* GetLoseSound() const { return "sounds_ogg/lose.ogg"; }
  const char* GetBombLoadSound() const { return "sounds_ogg/bomb_l.ogg"; }
  const char* GetFireBallLoadSound() const { return "sounds_ogg/fireball_l.ogg"; }
  const char* GetSmallSwishInSound() const { return "sounds_ogg/small_swish_in.ogg"; }
  const char* GetSmallSwishOutSound() const { return "sounds_ogg/small_swish_out.ogg"; }
  // Role and file go by different names here. The string has to match the asset letter for letter,
  // so its spelling can change only together with the file's.
  const char* GetSurpriseSound() const { return "sounds_ogg/recive_coins.ogg"; }
  const char* GetBubbleClearSound() const { return "sounds_ogg/bubble_clear.ogg"; }
  const char* GetBubbleShakeSound() const { return "sounds_ogg/bubble_shake.ogg"; }
  const char* GetSwitchSound() const { return "sounds_ogg/switch.ogg"; }
  const char* GetChainsSound() const { return "sounds_ogg/chains.ogg"; }
  const char* GetSlimeBubbleSound() const { return "sounds_ogg/slime_bubble.ogg"; }
  const char* GetNumberBubbleSound() const { return "sounds_ogg/number_bubble.ogg"; }
  const char* GetStoneFormSound() const { return "sounds_ogg/stone_form.ogg"; }
  const char* GetWaterFormSound() const { return "sounds_ogg/water_form.ogg"; }
  const char* GetWaterSplashSound() const { return "sounds_ogg/water_splash.ogg"; }
  const char* GetIceFormSound() const { return "sounds_ogg/ice_form.ogg"; }
  const char* GetcloudHitSound() const { return "sounds_ogg/cloud_hit.ogg"; }
  const char* GetRandomMineSound() const { return "sounds_ogg/random_mine.ogg"; }
  const char* GetPaintBombSound() const { return "sounds_ogg/paint_bomb.ogg"; }
  const char* GetSeismicBubbleSound() const { return "sounds_ogg/seismic_bubble.ogg"; }
  const char* GetShieldHitSound() const { return "sounds_ogg/shield_hit.ogg"; }
  const char* GetShieldSmashSound() const { return "sounds_ogg/shield_smash.ogg"; }
  const char* GetBlackHoleSound() const { return "sounds_ogg/black_hole.ogg"; }
  // The bomb files differ by one letter: `bomb_f` here, `bomb_l` for loading and `bomb_a` for the
  // powerup. A slip between them gives another sound, not an error.
  const char* GetCottonExplodeSound() const { return "sounds_ogg/bomb_f.ogg"; }
  // The capital letter counts wherever file names are case-sensitive, as on Android. The same goes
  // for `Explosion.ogg`, `Win.ogg` and `Lost.ogg`.
  const char* GetComboSound() const { return "sounds_ogg/Combo.ogg"; }
  const char* GetBallApearSound() const { return "sounds_ogg/connect.ogg"; }
  const char* GetSuperBombExplodeSound() const { return "sounds_ogg/Explosion.ogg"; }
  // Shares its file with the super bomb. To make the two blasts differ, change the string in one
  // getter; replacing the file itself would alter both.
  const char* GetMulticolorExplodeSound() const { return "sounds_ogg/Explosion.ogg"; }
  const char* GetMenuButtonSound() const { return "sounds_ogg/next_b.ogg"; }
  const char* GetCloseBSound() const { return "sounds_ogg/close_b.ogg"; }
  const char* GetTurretFireSound() const { return "sounds_ogg/turret_fire.ogg"; }
  const char* GetTurretHitSound() const { return "sounds_ogg/turret_hit.ogg"; }
  const char* GetSwishInSound() const { return "sounds_ogg/swish_in.ogg"; }
  const char* GetSwishOutSound() const { return "sounds_ogg/swish_out.ogg"; }
  const char* GetFireBallSound() const { return "sounds_ogg/fireball_f.ogg"; }
  const char* GetMineApearSound() const { return "sounds_ogg/mine_hit.ogg"; }
  const char* GetPowerupFireBallSound() const { return "sounds_ogg/fireball_a.ogg"; }
  const char* GetPowerupBombSound() const { return "sounds_ogg/bomb_a.ogg"; }
  const char* GetWingFlySound() const { return "sounds_ogg/wing_fly.ogg"; }
  const char* GetWingLandSound() const { return "sounds_ogg/wing_land.ogg"; }
  const char* GetFireBubbleSound() const { return "sounds_ogg/fire_bubble.ogg"; }
  const char* GetLeverPulledSound() const { return "sounds_ogg/handle.ogg"; }

  // Music.
  const char* GetMainBackgroundMusic() const { return "sounds_ogg/master_background.ogg"; }
  const char* GetWinningBackgroundMusic() const { return "sounds_ogg/Win.ogg"; }
  // This is the music track `Lost.ogg`; the effect from `GetLoseSound` is `lose.ogg`. The two
  // names are easily confused, and they belong to different groups.
  const char* GetLosingBackgroundMusic() const { return "sounds_ogg/Lost.ogg"; }
  const char* GetLevelBackgroundMusic() const { return "sounds_ogg/BubblesMainTheme110514.ogg"; }
  // The same track as the level music, so code that compares the two names sees no change of
  // music.
  const char* GetMainBackgroundNoMelodyMusic() const { return "sounds_ogg/BubblesMainTheme110514.ogg"; }

  // Fonts.
  const char* GetBubbleScoreFont() const { return "fonts/QTVagaRound.ttf"; }
  // This getter and the three after it give one font to separate roles, so a role can change its
  // font without touching the others. The spaces are part of the file name.
  const char* GetComboFont() const { return "fonts/Arial Rounded MT Bold.ttf"; }
  const char* GetMenuButtonFont() const { return "fonts/Arial Rounded MT Bold.ttf"; }
  const char* GetTutorialFont() const { return "fonts/Arial Rounded MT Bold.ttf"; }
  const char* GetHowToPlayFont() const { return "fonts/Arial Rounded MT Bold.ttf"; }

  // Pictures and sprite sheets.
  const char* GetBubbleAuraImage() const { return "aura.png"; }
  const char* GetBubblesHintImage() const { return "hint_a.png"; }
  const char* GetTargetImage() const { return "eyesight.png"; }
  const char* GetTargetSniperImage() const { return "eyesight_sniper.png"; }
  const char* GetBubblesPlist() const { return "bubble_animations_l320_480.plist"; }
  const char* GetLevelButtonPlist() const { return "zindle.plist"; }
  const char* GetLevelStarImage() const { return "star.png"; }
  const char* GetMainBackgroundImage() const { return "bg.jpg"; }
  // The same picture as the main background, so a new `bg.jpg` has to suit both places.
  const char* GetLevelsTopImage() const { return "bg.jpg"; }
  const char* GetFullBarImage() const { return "bar_fill.png"; }
  const char* GetEmptyBarImage() const { return "bar_empty.png"; }
  // The three stars share one picture but have a getter each, so one star can change without a
  // change in the callers.
  const char* GetStar1BarImage() const { return "star_bar.png"; }
  const char* GetStar2BarImage() const { return "star_bar.png"; }
  const char* GetStar3BarImage() const { return "star_bar.png"; }
  // Each boost has a pair of pictures, `_full` and `_shine`; those of the multicolour boost are
  // filed under `rainbow`. A new boost in this pattern needs both.
  const char* GetBombBoostFullButtonImage() const { return "bomb_full.png"; }
  const char* GetBombBoostShineButtonImage() const { return "bomb_shine.png"; }
  const char* GetFireBallBoostFullButtonImage() const { return "fireball_full.png"; }
  const char* GetFireBallBoostShineButtonImage() const { return "fireball_shine.png"; }
  const char* GetMultiColorBoostFullButtonImage() const { return "rainbow_full.png"; }
  const char* GetMultiColorBoostShineButtonImage() const { return "rainbow_shine.png"; }
  const char* GetDeathRowBoostFullButtonImage() const { return "deathrow_full.png"; }
  const char* GetDeathRowBoostShineButtonImage() const { return "deathrow_shine.png"; }
  const char* GetBearInHatImage() const { return "hat_teddy.png"; }
  const char* GetLoadingImage() const { return "laoding_bar.png"; }
  const char* GetFacebookFrameImage() const { return "fb_friends_frame.png"; }
  const char* GetWifiImage() const { return "wifi_sign.png"; }
  const char* GetWifiXImage() const { return "wifi_x.png"; }
  const char* GetInGameMenuReplayImage() const { return "lose_win_popup_replay_btn.png"; }
  const char* GetInGameMenuBackImage() const { return "map_btn1.png"; }
  const char* GetInGameMenuCloseImage() const { return "menu_btn.png"; }
  const char* GetInGameMenuInfoImage() const { return "info_btn.png"; }
  // Music and sound each have an on and an off picture, because `SharedMembers` keeps the two
  // settings apart.
  const char* GetInGameMusicOnImage() const { return "music_on.png"; }
  const char* GetInGameMusicOffImage() const { return "music_off.png"; }
  const char* GetInGameSoundOnImage() const { return "sound_on.png"; }
  const char* GetInGameSoundOffImage() const { return "sound_off.png"; }

  // Particles.
  const char* GetBurningParticle() const { return "burn_anim.plist"; }
  // These `.plist` files describe particles, while `GetBubblesPlist` and `GetLevelButtonPlist`
  // name sprite sheets with the same extension. The compiler cannot tell the two kinds apart, so
  // check which one a loader expects.
  const char* GetStarsMagicParticle() const { return "new_star_spark.plist"; }
  const char* GetRegCannonParticle() const { return "reg_cannon.plist"; }
  const char* GetCircStarParticle() const { return "circ_stars.plist"; }
  const char* GetBombShootParticle() const { return "cotton_particle.plist"; }
  const char* GetCannonChangeParticle() const { return "cannon_change.plist"; }
  const char* GetStarsMovingParticle() const { return "moving_magic.plist"; }
  const char* GetWaterSplashParticle() const { return "water_splash.plist"; }
  const char* GetCoinParticle() const { return "coin_part.plist"; }
  const char* GetHeartParticle() const { return "hearts_change_needfix.plist"; }
};

}  // namespace puzzle
