/*
 * Describes the cast and props of one animated story as data: a tree of bones with rest poses,
 * drawing order and pictures, and the size and pivot of those pictures. The movements come from
 * makeScenes(), and all three tables are registered together under one name. The tables depend on
 * each other by text and by position: tracks find their bones by name, and keys pick a bone's
 * picture by its index in the list given here. A renamed bone or a reordered picture list
 * therefore needs the same change in the scenes.
 */
#include "Classes/effects/animation/Comics2015.h"

#include "Classes/effects/animation/ArmatureTables.h"
#include "Classes/effects/animation/Comics2015Stage.h"

using namespace comics2015;
using namespace engine;

namespace {

// A child's joints. The picture of each part has its joint in the middle.
constexpr Vec2 kFeet = kChildRest;
// The joints are offsets from the feet, with left and right mirrored about the body's middle line.
// As all of a child's parts rest around the same point, one offset in a key moves the whole
// figure: if the feet go to x = 100, the hips go to 81 and 119, still 78 above them.
constexpr Vec2 kLeftHip = kFeet + Vec2(-19, 78);
constexpr Vec2 kRightHip = kFeet + Vec2(19, 78);
constexpr Vec2 kLeftShoulder = kFeet + Vec2(-38, 155);
constexpr Vec2 kRightShoulder = kFeet + Vec2(38, 155);
constexpr Vec2 kNeck = kFeet + Vec2(0, 175);
constexpr Vec2 kLeftPigtail = kFeet + Vec2(-62, 268);
constexpr Vec2 kRightPigtail = kFeet + Vec2(62, 268);
// In front of the chest, for a doll that is carried. It moves with the same keys as the body that
// holds it.
constexpr Vec2 kArmful = kFeet + Vec2(78, 150);

constexpr Vec2 kShelfLeft{kMiddle - 155, 300};
// Three bear bones rest on this one spot. Scenes swap the bear's picture by showing one of them
// and giving the empty picture to another, so the three places must stay equal.
constexpr Vec2 kShelfMiddle{kMiddle, 300};
constexpr Vec2 kShelfRight{kMiddle + 155, 300};
// The glass bowl itself rests elsewhere: its scenes move it by (93.6, -367.2) from (-203.7, 346),
// which brings it to (-110.1, -21.2), level with this height of -21.
constexpr Vec2 kInBowl{kMiddle, -21};

// Serves both as the name of a bone and as the parent of the pedlar's arms and head. The arms and
// head rest relative to it and follow its walk and lean, while the trousers have no parent and
// need walking keys of their own.
constexpr const char* kJacket = "comics_man_jacket";
// A picture for the parts that must vanish. Where a bone lists it, its index has to agree with the
// constant that the scenes use: 1 for most props, 2 for the girl's parts and 4 for the runner.
constexpr const char* kEmpty = "EMPTY.png";
// Shared by three of the right arm's four pictures. The second picture, used while she leaps, has
// its own offset, so that the arm stays on the shoulder when the picture changes.
constexpr Pose kArmSkin{{21.91304f, -23.65218f}};

// Each row gives a name, a parent, a drawing order, a rest pose and the pictures. The order runs
// from 1 for the backdrop to 64 for the choice panel, and in the pedlar it puts the front arm (11)
// over the jacket (10), trousers (9), back arm (8) and head (7). Keys add their position to the
// rest pose. The choice panel's rest scale is divided out again by the scenes, so the two must
// change together. The right arm of the girl has four real pictures and no empty one, so it can
// only be hidden by alpha.
std::vector<BoneData> makeBones() {
  // clang-format off
  return {
    {"Girl_chose_All", "", 64, {.scale = {kChoiceRestScale, kChoiceRestScale}},
     {{"comics_choose_1.png"}, {"comics_choose_2.png"}, {kEmpty}}},
    {"Runing Teddy", "", 63, {{-10, 60}, {}, {1.3f, 1.3f}},
     {{"runing sprite/TB1.png"}, {"runing sprite/TB2.png"}, {"runing sprite/TB3.png"},
      {"runing sprite/TB4.png"}, {kEmpty}}},
    {"Runing_Teddy_Shadow", "", 62, {}, {{"comics_bubbles_3.png"}}},
    {"CHOSE GIRL 2", "", 61, {}, {{"comics_choose_2.png"}, {"comics_choose_1.png"}}},
    {"Layer6", "", 60, {}, {{kEmpty}}},
    {"Layer5", "", 59, {}, {{"bad_boy_V2.png"}, {kEmpty}}},
    {"Layer4", "", 58, {}, {{"bad_boy_V2.png"}}},
    {"Layer3", "", 57, {kNeck}, {{"bowell_bad_boy.png"}}},
    {"Layer2", "", 56, {kInBowl}, {{"bowell_bad_boy.png"}}},
    {"bad_boy_3_head", "", 55, {kNeck}, {{"bad_boy_4/bad_boy_head.png"}}},
    {"bad_boy_3_body", "", 54, {kFeet}, {{"bad_boy_4/bad_boy_body.png"}}},
    {"badboy_frame", "", 53, {}, {{"bad_boy_V2.png"}}},
    {"bad1_boy_head", "", 52, {kNeck}, {{"bad_boy_1/bad_boy_1_het.png"}}},
    {"bad1_boy_Y_ball", "", 51, {kLeftShoulder}, {{"bad_boy_1/bad_boy_1_left_hend.png"}, {kEmpty}}},
    {"bad1_boy_yellow_ball", "", 50, {}, {{"comics_bubbles_1.png"}, {kEmpty}}},
    {"bad1_boy_legs", "", 49, {kFeet}, {{"bad_boy_1/bad_boy_1_body.png"}}},
    {"bad1_boy_R_hend", "", 48, {kRightShoulder},
     {{"bad_boy_1/bad_boy_1_right_hend.png"}, {"bad_boy_1/bad_boy_1_right_hend2.png"}}},
    {"boy_bunny", "", 47, {kArmful}, {{"boy_1/boy_bunny.png"}, {kEmpty}}},
    {"balls out_bad_boy", "", 46, {}, {{"comics_bubbles_3.png"}}},
    {"boy_Leg_R", "", 45, {kRightHip}, {{"boy_1/boy_pents_R.png"}}},
    {"boy_L_L", "", 44, {kLeftHip}, {{"boy_1/boy_pents_L.png"}}},
    {"boy_Body", "", 43, {kNeck}, {{"boy_1/boy_body.png"}}},
    {"girl_Jiraf_haire_L", "", 42, {kLeftPigtail}, {{"Girl_3/Girl_jiraf_L_hair.png"}}},
    {"girl_Jiraf_hend", "", 41, {kRightShoulder}, {{"Girl_3/Girl_jiraf_Hend_Front.png"}}},
    {"girl_Jiraf_doll", "", 40, {kArmful + Vec2(22, 0)}, {{"Girl_3/Girl_Jiraf.png"}}},
    {"girl_Jiraf_tail", "", 39, {kArmful + Vec2(50, -55)}, {{"Girl_3/Girl_Jiraf_Tail.png"}}},
    {"girl_jiraf_dress", "", 38, {kFeet}, {{"Girl_3/Girl_jiraf_fress.png"}}},
    {"Girl_Jiraf_Head", "", 37, {kNeck}, {{"Girl_3/Girl_jiraf_head.png"}}},
    {"girl_Jiraf_haire_R", "", 36, {kRightPigtail}, {{"Girl_3/Girl_jiraf_R_hair.png"}}},
    {"girl_jiraf_legs", "", 35, {kFeet}, {{"Girl_3/Girl_jiraf_legs.png"}}},
    {"sed_teddy_no_bunny", "", 34, {{100, 0}}, {{"sed teddy_2.png"}, {"teddy doll 2.png"}}},
    {"girl_1_Dress", "", 33, {kFeet}, {{"girl_2/girl_1_dres.png"}}},
    {"girl_1_L_hend", "", 32, {kLeftShoulder}, {{"girl_2/girl_1_L_hend.png"}}},
    {"girl_1_R_hend", "", 31, {kRightShoulder}, {{"girl_2/girl_1_R_hend.png"}}},
    {"girl_1_R_hair", "", 30, {kRightPigtail}, {{"girl_2/girl_1_R_hair.png"}}},
    {"girl_1_L_Hair", "", 29, {kLeftPigtail}, {{"girl_2/girl_1_L_hair.png"}}},
    {"girl_2_head", "", 28, {kNeck}, {{"girl_2/girl_2_head.png"}, {kEmpty}}},
    {"girl_1_Head", "", 27, {kNeck}, {{"girl_1/girl2_head.png"}, {kEmpty}}},
    {"girl_R_hend", "", 26, {kRightShoulder},
     {{"girl_2/girl2_R_hend.png", kArmSkin}, {"girl_1/girl2_R_hend.png", {{-0.753624f, -0.9855008f}}},
      {"girl_1/girl2_RR_hend.png", kArmSkin}, {"girl_1/girl2_L_hend.png", kArmSkin}}},
    {"girl_Dress", "", 25, {kFeet}, {{"girl_2/girl2_Dress.png"}, {"girl_1/girl2_Dress.png"}, {kEmpty}}},
    {"girl_L_hend", "", 24, {kLeftShoulder},
     {{"girl_2/girl2_L_hend.png"}, {"girl_1/girl2_L_hend.png"}, {kEmpty}}},
    {"girl2_R_hair", "", 23, {kRightPigtail},
     {{"girl_2/girl2_R_hair.png"}, {"girl_1/girl2_R_hair.png"}, {kEmpty}}},
    {"Girl1_head", "", 22, {kNeck}, {{"girl_2/girl2_head.png"}, {"girl_1/girl2_head.png"}, {kEmpty}}},
    {"girl2_L_hair", "", 21, {kLeftPigtail},
     {{"girl_2/girl2_L_hair.png"}, {"girl_1/girl2_L_hair.png"}, {kEmpty}}},
    {"Bowel", "", 20, {{-203.6565f, 345.9977f}},
     {{"comics_bowl.png"}, {"comics_bowl_2.png", {{0.8f, 0}}}, {"comics_bowl_3.png"}, {"bowell_empty.png"}}},
    {"bunnydoll", "", 19, {kShelfLeft}, {{"Bunny doll.png"}, {kEmpty}}},
    {"teddydoll3", "", 18, {kShelfMiddle}, {{"teddy doll_3.png"}, {kEmpty}}},
    {"teddydoll2", "", 17, {kShelfMiddle}, {{"teddy doll 2.png"}, {kEmpty}}},
    {"giraffedoll", "", 16, {kShelfRight}, {{"giraffe doll.png"}, {kEmpty}}},
    {"teddydoll1", "", 15, {kShelfMiddle}, {{"teddy doll 1.png"}}},
    {"bench2", "", 14, {{kMiddle, 350}, {}, {0.8f, 0.8f}}, {{"bench.png"}}},
    {"chair", "", 13, {{kAtStool, kGround}}, {{"chair.png"}}},
    {"comic_Bubble_2", "", 12, {}, {{"comics_bubbles_2.png"}}},
    {kJacket, "", 10, {{596.4003f, -4.079944f}},
     {{"comics man/comics_man_Head.png"}, {"comics man/comics_man_Hend_Back.png"},
      {"comics man/comics_man_Hend_Front.png"}, {"comics man/comics_man_jacket.png"},
      {"comics man/comics_man_Pents.png"}}},
    {"comics_man_Hend_Front", kJacket, 11, {{60.79995f, 89.59999f}}, {{"comics man/comics_man_Hend_Front.png"}}},
    {"comics_man_Hend_Back", kJacket, 8, {{-52, 84}}, {{"comics man/comics_man_Hend_Back.png"}}},
    {"comics_man_Head", kJacket, 7, {{0, 108}}, {{"comics man/comics_man_Head.png"}}},
    {"comics_man_Pents", "", 9, {{596.4003f, -264}}, {{"comics man/comics_man_Pents.png"}}},
    {"comics_bowell_3", "", 6, {kInBowl}, {{"comics_bowl_3.png"}}},
    {"bowell_empty", "", 5, {kInBowl}, {{"bowell_empty.png"}}},
    {"balls_all", "", 4, {kInBowl}, {{"comics_bubbles.png"}}},
    {"balls_all_2", "", 3, {kInBowl}, {{"comics_bubbles.png"}, {kEmpty}}},
    {"bowell_shadow", "", 2, {{kMiddle, -225}}, {{"bowell_shadow.png"}}},
    {"bg", "", 1, {}, {{"comics_bg_0.png"}, {"comics_bg_0_shadow.png"}}},
  };
  // clang-format on
}

// Names are those of the pictures above without their ".png" ending. A row without a pivot leaves
// the default in place.
std::vector<TextureData> makeTextures() {
  // Body and head have the same size, but stay apart because they belong to different joints, the
  // feet and the neck. The large talking head is shared by the pedlar and the bully's last scenes.
  constexpr Size kBody{260, 400}, kHead{260, 400}, kTalkingHead{640, 560}, kLimb{300, 300}, kHair{180, 220};
  constexpr Size kDoll{220, 240}, kBowl{260, 240}, kBubble{100, 100}, kRunner{560, 760};
  // The chair's pivot has a height of 0, so it stands on the ground line where its bone rests. The
  // two choice panels share an off-centre pivot, which the scenes use again to line up the panel's
  // left edge.
  return {
      {"comics_bg_0", kPanel, {0.5f, 0.500541f}},
      {"comics man/comics_man_Head", kTalkingHead, {0.66f, 0.5f}},
      {"comics man/comics_man_Hend_Back", kLimb},
      {"comics man/comics_man_Hend_Front", kLimb},
      {"comics man/comics_man_jacket", kBody},
      {"comics man/comics_man_Pents", {200, 384}, {0.51f, 0.15625f}},
      {"comics_bubbles", kBowl},
      {"comics_bowl", kBowl},
      {"girl_2/girl2_Dress", kBody},
      {"girl_2/girl2_head", kHead},
      {"girl_2/girl2_L_hair", kHair},
      {"girl_2/girl2_L_hend", kLimb},
      {"girl_2/girl2_R_hair", kHair},
      {"girl_2/girl2_R_hend", kLimb},
      {"chair", {183, 131}, {0.480874f, 0}},
      {"comics_bowl_2", kBowl},
      {"girl_1/girl2_R_hend", kLimb},
      {"girl_1/girl2_RR_hend", kLimb},
      {"girl_2/girl_1_dres", kBody},
      {"girl_2/girl_1_L_hair", kHair},
      {"girl_2/girl_1_L_hend", kLimb},
      {"girl_2/girl_1_R_hair", kHair},
      {"girl_2/girl_1_R_hend", kLimb},
      {"girl_2/girl_2_head", kHead},
      {"comics_bubbles_2", kBubble},
      {"comics_choose_1", kPanel, {kChoicePivotX, 0.5f}},
      {"comics_choose_2", kPanel, {kChoicePivotX, 0.5f}},
      {"girl_1/girl2_R_hair", kHair},
      {"girl_1/girl2_L_hend", kLimb},
      {"girl_1/girl2_L_hair", kHair},
      {"girl_1/girl2_head", kHead},
      {"girl_1/girl2_Dress", kBody},
      {"Girl_3/Girl_Jiraf", kDoll},
      {"Girl_3/Girl_jiraf_fress", kBody},
      {"Girl_3/Girl_jiraf_head", kHead},
      {"Girl_3/Girl_jiraf_Hend_Front", kLimb},
      {"Girl_3/Girl_jiraf_L_hair", kHair},
      {"Girl_3/Girl_jiraf_legs", kBody},
      {"Girl_3/Girl_jiraf_R_hair", kHair},
      {"Girl_3/Girl_Jiraf_Tail", kHair},
      {"sed teddy_2", {857, 900}},
      {"comics_bowl_3", kBowl},
      {"boy_1/boy_body", kHead},
      {"boy_1/boy_bunny", kDoll},
      {"boy_1/boy_pents_L", kLimb},
      {"boy_1/boy_pents_R", kLimb},
      {"bad_boy_1/bad_boy_1_body", kBody},
      {"bad_boy_1/bad_boy_1_het", kHead},
      {"bad_boy_1/bad_boy_1_left_hend", kLimb},
      {"bad_boy_1/bad_boy_1_right_hend", kLimb},
      {"bad_boy_1/bad_boy_1_right_hend2", kLimb},
      {"comics_bubbles_1", kBubble},
      {"bad_boy_V2", kPanel},
      {"comics_bubbles_3", {560, 560}},
      {"bad_boy_4/bad_boy_head", kTalkingHead},
      {"bad_boy_4/bad_boy_body", kBody},
      {"bowell_bad_boy", {0, 0}},
      {"bowell_shadow", {300, 320}},
      {"EMPTY", {646, 970}},
      {"runing sprite/TB1", kRunner},
      {"runing sprite/TB2", kRunner},
      {"runing sprite/TB3", kRunner},
      {"runing sprite/TB4", kRunner},
      {"bowell_empty", kBowl},
      {"bench", {644, 488}},
      {"Bunny doll", kDoll},
      {"giraffe doll", kDoll},
      {"teddy doll 1", kDoll},
      {"teddy doll 2", kDoll},
      {"teddy doll_3", kDoll},
  };
}

}  // namespace

void Append_comics2015_ExportJson() {
  // The lambda must not capture anything, since registerOnce() takes a plain function pointer. It
  // keeps the big tables from being built when the armature is already known.
  armature_tables::registerOnce("comics2015", [] {
    return armature_tables::Tables{makeBones(), makeScenes(), makeTextures()};
  });
}
