/*
 * Writes the story as eleven movements, each a list of bone tracks made of key frames. Small
 * helpers place whole figures or panels, so that parts which belong together share the same keys
 * and differ only in their angles. Scenes are joined by matching poses: a picture, tilt or
 * position at the end of one is usually repeated at the start of the next, so changing an end
 * means looking at the following scene too. makeScenes() builds them all in story order. Key
 * helpers replace a value and do not add to it, so a later scaled() or moved() overrides the one
 * from a helper.
 */
#include "Classes/effects/animation/ArmatureTables.h"
#include "Classes/effects/animation/Comics2015Stage.h"

using namespace armature_tables;
using namespace engine;

// At a pedlar's stall, a thrown bubble wins a doll. The giraffe and the bunny find a home, and the bear is
// left on the shelf, until a bully breaks the bowl and the bear sets off across the moor after the bubbles.

namespace comics2015 {
namespace {

constexpr Easing kIn = Easing::SineIn, kOut = Easing::SineOut, kInOut = Easing::SineInOut;
constexpr Easing kFastOut = Easing::QuadOut;

// Displays. Pictures change at once, so the empty one makes a part vanish without a fade.
constexpr int kGone = 1;
// Picks the second backdrop, used from the bully's arrival on.
constexpr int kNight = 1;
constexpr int kSecondChoice = 1;
constexpr int kOpenHand = 1;
// The jacket bone lists the head first and the jacket fourth, so its keys must name this display
// or it would show a head.
constexpr int kJacket = 3;
// The values are positions in the picture lists of the bones, so the order here must follow the
// order there.
enum Bowl { kGlassBowl, kFullBowl, kHalfFullBowl, kBrokenBowl };
// The third value is an empty picture for the dress, left arm, hair and head, but a real arm for
// the right arm's bone.
enum Girl { kWalking, kLeaping, kGirlGone };
enum Runner { kFirstStride, kSecondStride, kThirdStride, kFourthStride, kNoRunner };

constexpr float kOffLeft = -560, kOffRight = 400;
// The chair's picture is 131 high and stands on the ground, so feet at 118 are a little below its
// top edge.
constexpr float kStoolHeight = 118;

/// The offset that puts a child's feet at `x`, `lift` above the ground.
constexpr Vec2 standing(float x, float lift = 0) {
  // The joints rest around kChildRest, so taking it away turns a place on the stage into an offset
  // that suits the feet, hips, neck and hair alike.
  return Vec2(x, kGround + lift) - kChildRest;
}

constexpr Vec2 kOnStool = standing(kAtStool, kStoolHeight);
// Brings the stool from its rest at kAtStool to x = -560. Added to kOnStool it puts a child there
// too, standing on the moving stool.
constexpr Vec2 kStoolOffLeft{kOffLeft - kAtStool, 0};
// Both the arrival and the throw start the ball here, so that it does not jump between the two
// scenes.
constexpr Vec2 kInBullysHand{-164, -30};
constexpr Vec2 kScattered{kMiddle, 150};

/// A little larger than the most that a window shows.
constexpr float kPanelScale = 0.81f;
// The left edge that panel() and choicePanel() share, whatever the pivot of their pictures.
constexpr float kPanelLeft = kLeftEdge - 3, kPanelWidth = kPanelScale * kPanel.width;

Key panel(int frame, float shift = 0) {
  // The pivot is in the middle, hence half the width. A later scaled() makes the panel grow about
  // its middle, not from the left edge.
  return at(frame).moved({kPanelLeft + kPanelWidth / 2 + shift, 0}).scaled(kPanelScale);
}

Key choicePanel(int frame) {
  return at(frame)
      .moved({kPanelLeft + kPanelWidth * kChoicePivotX, 0})
      .scaled(kPanelScale / kChoiceRestScale);
}

Key bowl(int frame, Bowl display = kGlassBowl) {
  // Takes the bowl from its rest pose down to the height at which the bubbles lie. Every bowl key
  // needs this offset, even one that is scaled to nothing, or the bowl would slide while it grows.
  return at(frame).moved({93.6f, -367.2f}).showing(display);
}

Key onStool(int frame) {
  return at(frame).moved(kOnStool);
}

Key runner(int frame, Runner stride) {
  // The bone rests at a scale of 1.3, so 0.5 here shows the bear at 0.65.
  return at(frame).moved({-13.33333f, -274.6667f}).scaled(0.5f).showing(stride);
}

/// The same pose at each of the frames.
Keys still(std::initializer_list<int> frames, Key pose = at(0)) {
  Keys keys;
  // Only the frame differs, so easing, display and alpha of the pose are repeated as well.
  for (const int frame : frames) keys.push_back(pose.again(frame));
  return keys;
}

/// For a limb that goes along with its body: the body's keys, turned by one angle each.
Keys swung(Keys keys, std::initializer_list<float> degrees) {
  // There may not be more angles than keys, since at() throws beyond the end. With fewer, the
  // remaining keys keep the angle they had.
  for (size_t i = 0; i < degrees.size(); ++i) keys.at(i) = keys.at(i).turned(std::data(degrees)[i]);
  return keys;
}

/// The same keys with one display throughout.
Keys showing(Keys keys, int display) {
  // Replaces the display of each key, including any that was chosen for a single key before.
  for (Key& key : keys) key.display = display;
  return keys;
}

MovementData pedlarSetsUpHisStall() {
  // The shelf and its dolls come down from 330 above within 50 frames. The second and third bear
  // make the same trip with the empty picture.
  const Keys lowered = {at(0).moved({0, 330}).eased(kFastOut), at(50), at(300)};
  // The pedlar rests at x = 596.4, outside on the right, so the wings need no sideways offset; at
  // the stall he stands at 596.4 - 535 = 61.4.
  constexpr Vec2 kInTheWings{0, -86}, kAtStall{-535, -86};
  const Keys walk = {at(0).moved(kInTheWings).eased(kOut),
                     at(60).moved(kAtStall),
                     at(83).moved(kAtStall),
                     at(118).moved(kAtStall),
                     at(165).moved(kAtStall),
                     at(190).moved(kAtStall).eased(kIn),
                     at(265).moved(kInTheWings + Vec2(80, 0))};
  // The same frames as the walk, so that the arms swing in step with the steps and stops. They
  // hang on the jacket and need angles only, no offsets.
  const Keys limb = still({0, 60, 83, 118, 165, 190, 265}, at(0).eased(kInOut));
  const Keys head = still({0, 60, 83, 101, 118, 165, 190, 265}, at(0).eased(kInOut));
  // The length is one more than the last key's frame, here 301 for a key at 300, because frames
  // count from 0. The other scenes follow the same rule.
  return makeMovement(
      "Comics_Man", 301,
      {{"Bowel", {bowl(0, kBrokenBowl).scaled(0).eased(kIn), bowl(25).scaled(0).eased(kIn), bowl(64)}},
       {"bunnydoll", lowered},
       {"teddydoll3", showing(lowered, kGone)},
       {"teddydoll2", showing(lowered, kGone)},
       {"giraffedoll", lowered},
       {"teddydoll1", lowered},
       {"bench2", lowered},
       {"comics_man_Hend_Front", swung(limb, {-14, 4, -12, 2, -12, 4, -14})},
       {"comics_man_jacket", showing(swung(walk, {-3, 0, -3, 1, -2, 0, 3}), kJacket)},
       {"comics_man_Pents", walk},
       {"comics_man_Hend_Back", swung(limb, {15, 30, 122, 96, 122, 60, 10})},
       {"comics_man_Head", swung(head, {2, 0, 2, 0, -1, 2, 0, -2})},
       {"balls_all",
        {at(80).moved({0, 110}).scaled(0).eased(kOut), at(115).moved({0, 40}).scaled(0.8f).eased(kIn),
         at(150).eased(kOut), at(180).moved({0, 8}).eased(kInOut), at(300)}},
       {"bowell_shadow", {at(25).hidden().eased(kFastOut), at(64), at(65), at(300)}},
       {"bg", {panel(0)}}});
}

MovementData girlClimbsTheStool() {
  const Key start = at(0).moved(standing(kOffLeft)).eased(kOut);
  // The stool has slid into place by frame 40, ten frames before she crouches beside it.
  const Key crouch = at(50).moved(standing(kAtStool - 40)).eased(kOut);
  // The top of the jump, 60 above the seat. The pictures change to the leaping ones at this key
  // and stay so.
  const Key leap = at(89).moved(standing(kAtStool - 14, kStoolHeight + 60)).showing(kLeaping).eased(kIn);
  const Key land = onStool(115).showing(kLeaping).eased(kInOut), reach = onStool(151).showing(kLeaping);
  const Keys body = {start, crouch, leap, land, reach};
  // One key more than the body, so the arm's list below has six angles where the others have five.
  const Keys arm = {start, crouch, crouch.again(51), leap, land, reach};
  return makeMovement("Girl", 152,
                      {{"girl_R_hend", swung(arm, {-40, -15, -15, -125, -45, -100})},
                       {"girl_Dress", body},
                       {"girl_L_hend", swung(body, {10, 35, 125, 40, 25})},
                       {"girl2_R_hair", swung(body, {14, 0, -32, 8, 0})},
                       {"Girl1_head", swung(body, {3, 0, -3, 0, 0})},
                       {"girl2_L_hair", swung(body, {24, 0, 32, -8, 0})},
                       {"Bowel", {bowl(0), bowl(50)}},
                       {"bunnydoll", still({0})},
                       {"giraffedoll", still({0})},
                       {"teddydoll1", still({0})},
                       {"bench2", still({0})},
                       {"chair", {at(0).moved(kStoolOffLeft).eased(kOut), at(40), at(151)}},
                       {"balls_all", still({0})},
                       {"bowell_shadow", still({0})},
                       {"bg", {panel(0)}}});
}

MovementData girlThrows() {
  const Key pose = onStool(0).eased(kInOut);
  // Both pigtails use these keys with opposite angles, so they fly apart at frame 33 and fall
  // back.
  const Keys hair = still({0, 10, 33, 120}, pose);
  // The girl is drawn by another set of bones here, so the parts from the last scene get the empty
  // picture. Her old right arm has none at that index and is hidden by alpha instead.
  const Keys replaced = still({0, 33, 120}, pose.showing(kGirlGone));
  // The two heads overlap from frame 20 to 25, so there is no moment without one. The thrown
  // bubble ends at height 305 beside x = kMiddle + 155, the giraffe's place on the shelf. The
  // choice panel then fades in over frames 100 to 110, ready for the next scene.
  return makeMovement(
      "Girl__Throwing_Ball", 121,
      {{"Girl_chose_All", {choicePanel(100).hidden(), choicePanel(110).shown(), choicePanel(120).shown()}},
       {"girl_1_Dress", still({0, 25, 46, 120}, pose)},
       {"girl_1_L_hend", swung(still({0, 5, 19, 33, 120}, pose), {25, 20, 45, 115, 130})},
       {"girl_1_R_hend", swung(still({0, 15, 33, 120}, pose), {-100, -70, -135, -120})},
       {"girl_1_R_hair", swung(hair, {0, 8, -26, 0})},
       {"girl_1_L_Hair", swung(hair, {0, -8, 26, 0})},
       {"girl_2_head", {onStool(0).showing(kGone), onStool(20), onStool(120).turned(-4)}},
       {"girl_1_Head", {onStool(0), onStool(5), onStool(25).showing(kGone), onStool(120).showing(kGone)}},
       {"girl_R_hend", still({0, 20, 120}, pose.hidden())},
       {"girl_Dress", replaced},
       {"girl_L_hend", replaced},
       {"girl2_R_hair", replaced},
       {"Girl1_head", replaced},
       {"girl2_L_hair", replaced},
       {"Bowel", {bowl(0)}},
       {"bunnydoll", still({0})},
       {"giraffedoll", still({0})},
       {"teddydoll1", still({0})},
       {"bench2", still({0})},
       {"chair", still({0, 32})},
       {"comic_Bubble_2",
        {at(19).moved({-160, -70}).scaled(0.55f), at(32).moved({-110, 120}).scaled(0.7f).eased(kOut),
         at(61).moved({kMiddle + 155, 305}).scaled(2.1f)}},
       {"balls_all", {at(0).eased(kInOut), at(44).moved({0, 10}).eased(kIn), at(50).held(), at(120)}},
       {"bowell_shadow", still({0})},
       {"bg", {panel(0)}}});
}

MovementData girlChooses() {
  // The picture changes between frames 150 and 151 while the pose stays the same, so it is a hard
  // cut. The next scene opens on the second picture and fades it out.
  const Keys panels = {choicePanel(0), choicePanel(150), choicePanel(151).showing(kSecondChoice),
                       choicePanel(300).showing(kSecondChoice)};
  return makeMovement("Girl_Frame", 301, {{"Girl_chose_All", panels}});
}

MovementData girlLeavesWithTheGiraffe() {
  // Nothing moves until frame 10, while the choice panel is still fading out. The heights of 26
  // and 40 are the tops of two hops on the way to the right.
  const Keys skip = {at(10).moved(standing(kAtStool)).eased(kOut),
                     at(45).moved(standing(-230, 26)).eased(kInOut), at(117).moved(standing(-110)).eased(kIn),
                     at(142).moved(standing(250, 40)), at(150).moved(standing(kOffRight))};
  const Keys hug = swung(skip, {8, 14, 6, 12, 12});
  // The giraffe is gone from the shelf because she now carries it on a bone of its own. The bear
  // leans over to 4 degrees by frame 150, and the next scene starts from that lean.
  const Keys prop = still({0, 28, 45, 150});
  return makeMovement(
      "Girl_Giraffe_Doll", 151,
      {{"Girl_chose_All",
        showing({choicePanel(0).shown().eased(kIn), choicePanel(30).hidden()}, kSecondChoice)},
       {"girl_Jiraf_haire_L", swung(skip, {0, 26, 0, 44, 44})},
       {"girl_Jiraf_hend", swung(skip, {-62, -66, -60, -64, -64})},
       {"girl_Jiraf_doll", hug},
       {"girl_Jiraf_tail", swung(skip, {0, -30, 10, 30, 30})},
       {"girl_jiraf_dress", skip},
       {"Girl_Jiraf_Head", swung(skip, {0, 4, -2, 3, 3})},
       {"girl_Jiraf_haire_R", swung(skip, {0, -20, 0, 16, 16})},
       {"girl_jiraf_legs", skip},
       {"Bowel", still({0, 28, 45, 150}, bowl(0, kFullBowl))},
       {"bunnydoll", prop},
       {"teddydoll2", swung(prop, {0, 0, 0, 4})},
       {"giraffedoll", showing(prop, kGone)},
       {"bench2", prop},
       {"bowell_shadow", still({1, 28})},
       {"bg", {panel(1)}}});
}

MovementData boyCatchesTheBunny() {
  // He runs in, jumps 60 high under the shelf at frame 39, lands at 46, waits until 56 and runs
  // out on the right. The legs use these keys with opposite angles, so that they stride.
  const Keys run = {
      at(0).moved(standing(kOffLeft)).eased(kOut),     at(31).moved(standing(kAtStool)).eased(kOut),
      at(39).moved(standing(kAtStool, 60)).eased(kIn), at(46).moved(standing(kAtStool)),
      at(56).moved(standing(kAtStool)).eased(kIn),     at(80).moved(standing(kOffRight))};
  Keys carried = run;
  // The bunny in his arms is empty until the second key at frame 31, just after the falling one
  // disappears at 30.
  carried.front().display = kGone;
  // Rest height 300 less 520 gives -220, where the falling bunny is replaced by the one in his
  // arms.
  const Key caught = at(0).moved({55, -520}).showing(kGone);
  const Keys fall = {at(0), at(12).turned(-12).eased(kIn), caught.again(30), caught.again(125)};
  return makeMovement("Good_Boy_Bunny_Doll", 126,
                      {{"boy_bunny", carried},
                       {"boy_Leg_R", swung(run, {-35, 0, -28, 0, 0, -50})},
                       {"boy_L_L", swung(run, {35, 0, 28, 0, 0, 50})},
                       {"boy_Body", run},
                       {"Bowel", {bowl(0, kFullBowl), bowl(15, kHalfFullBowl), bowl(125, kHalfFullBowl)}},
                       {"bunnydoll", fall},
                       {"teddydoll2", {at(0).turned(4), at(30)}},
                       {"bench2", still({0, 30})},
                       {"bowell_shadow", still({0})},
                       {"bg", {panel(0)}}});
}

MovementData bullyArrives() {
  Keys body = still({0, 20, 40, 75, 100, 115, 130}, onStool(0).eased(kInOut));
  // He slides in with the stool, which uses the same offset, frames and easing. This has to be set
  // before the arms are copied from the body, or the throwing arm would not come along.
  body.front() = at(0).moved(kOnStool + kStoolOffLeft).eased(kOut);
  Keys throwingArm = swung(body, {-40, -118, -118, -118, -118, -118, -118});
  throwingArm[1].tween = false;
  Keys otherArm = body;
  // This arm does not slide in: it stays empty, already in place above the stool, until its second
  // key.
  otherArm[0] = onStool(0).showing(kGone).held();
  // Moved from 20 to 22, when the ball is at its full size in his hand. It must stay below 40, the
  // frame of the next key.
  otherArm[1].frame = 22;
  // The bone rests at the origin, so this is a place on the stage and not an offset from the arm.
  // The ball appears small at frame 20 and jumps to full size at 22, as held() keeps it from
  // growing in between.
  const auto ball = [](int frame) { return at(frame).moved(kInBullysHand).scaled(0.7f); };
  // The two bears trade places at frame 11, both 26 above the shelf, so the change of picture is
  // hidden in a hop. The bully's panel fades in from frame 115 and is carried on by the next
  // scene.
  return makeMovement(
      "Bad_Boy", 131,
      {{"Layer4", {panel(115).hidden(), panel(130).shown()}},
       {"bad1_boy_head", swung(body, {0, 0, -8, 7, -6, 0, 0})},
       {"bad1_boy_Y_ball", otherArm},
       {"bad1_boy_yellow_ball",
        {ball(0).showing(kGone), ball(20).scaled(0.4f).held(), ball(22).held(), ball(100), ball(115),
         ball(130)}},
       {"bad1_boy_legs", body},
       {"bad1_boy_R_hend", throwingArm},
       {"Bowel", still({0, 25, 115, 130}, bowl(0))},
       {"teddydoll3", {at(0).showing(kGone), at(11).moved({0, 26}).eased(kIn), at(20), at(130).turned(5)}},
       {"teddydoll2", {at(0), at(11).moved({0, 26}).showing(kGone), at(20).showing(kGone)}},
       {"bench2", still({0, 20})},
       {"chair", {at(0).moved(kStoolOffLeft).eased(kOut), at(20), at(100), at(115), at(130)}},
       {"balls_all_2", still({0})},
       {"bowell_shadow", still({0, 45, 115, 130})},
       {"bg", {panel(0).showing(kNight)}}});
}

MovementData bullyBoasts() {
  // Grows from 0.81 to 0.81 * 1.06 = 0.8586. The next scene must start its panel at the same
  // scale.
  return makeMovement("Bad_Boy_Frame", 171,
                      {{"badboy_frame", {panel(0), panel(170).scaled(kPanelScale * 1.06f)}}});
}

MovementData bullyBreaksTheBowl() {
  // The panel slides off to the left, so that the bully's place is uncovered last.
  const Keys uncover = {panel(0).scaled(kPanelScale * 1.06f), panel(50, -1500).showing(kGone),
                        at(100).showing(kGone), at(108).showing(kGone)};
  const Keys body = still({10, 20, 33, 95, 108}, onStool(0).eased(kInOut));
  // Up to the top at 27, down to the bowl at 40, then off to the right. The angles are totals, so
  // the ball makes 400 degrees in the last stretch, from 200 to 600.
  const Keys lob = {at(10).moved(kInBullysHand).scaled(0.7f).eased(kOut),
                    at(27).moved({-150, 170}).scaled(0.7f).turned(90).eased(kIn),
                    at(40).moved({kMiddle + 20, 60}).scaled(0.7f).turned(200).eased(kFastOut),
                    at(95).moved({kOffRight, -60}).scaled(0.7f).turned(600),
                    at(108).moved({kOffRight, -60}).hidden()};
  // The arm draws back to -150 and opens the hand at frame 26, just before the ball is at its
  // highest. From there on it sinks to -35.
  const Keys arm = {onStool(10).turned(-118),
                    onStool(20).turned(-150),
                    onStool(26).turned(-140).showing(kOpenHand),
                    onStool(40).turned(-80).showing(kOpenHand),
                    onStool(95).turned(-35).showing(kOpenHand),
                    onStool(108).turned(-35).showing(kOpenHand)};
  const Key inBowl = at(0).moved({kMiddle, -10}).scaled(0).eased(kFastOut);
  // Stays at nothing until frame 35 and then grows to full size at kScattered by 90. In between,
  // the bubbles in the bowl vanish at 37, the ball arrives at 40 and the bowl changes to broken at
  // 45.
  Keys burst = still({30, 35}, inBowl);
  burst.push_back(at(90).moved(kScattered));
  return makeMovement("Bad_Boy_Throwing_Ball", 109,
                      {{"Layer5", uncover},
                       {"Layer3", {onStool(95).scaled(0).eased(kOut), onStool(108)}},
                       {"Layer2", {at(95).scaled(0).eased(kOut), at(108).scaled(0.7f)}},
                       {"bad1_boy_head", swung(body, {0, -8, 6, -4, -4})},
                       {"bad1_boy_Y_ball", body},
                       {"bad1_boy_yellow_ball", lob},
                       {"bad1_boy_legs", body},
                       {"bad1_boy_R_hend", arm},
                       {"balls out_bad_boy", burst},
                       {"Bowel", {bowl(0, kFullBowl), bowl(45, kBrokenBowl)}},
                       {"teddydoll3", still({0})},
                       {"bench2", still({0})},
                       {"chair", still({10, 108})},
                       {"balls_all_2", {at(20), at(27), at(37).showing(kGone), at(108).showing(kGone)}},
                       {"bowell_shadow", still({0})},
                       {"bg", {panel(0).showing(kNight)}}});
}

/// The bone that goes with the runner shows the bubbles that he is after.
Key driftingBubbles(int frame, float progress) {
  // Progress 0 is exactly where the burst ended, with the same picture on another bone. A progress
  // of 0.7 gives an offset of (35, 119) and a scale of 1.07, and values above 1 carry on along the
  // same line.
  return at(frame).moved(kScattered + Vec2(50, 170) * progress).scaled(1 + 0.1f * progress);
}

MovementData bearRunsAfterTheBubbles() {
  const Keys bully = still({0, 20, 50, 75}, onStool(0).eased(kInOut));
  // The bear drops from the shelf, growing as it nears the viewer, and then fades out on this spot
  // while the runner fades in between frames 45 and 55. The helpers return copies, so both uses
  // below start from the same pose.
  const Key landed = at(30).moved({90, -570}).scaled(1.3f);
  return makeMovement("Bad_Boy_Teddy_Running", 76,
                      {{"Runing Teddy",
                        {runner(0, kNoRunner), runner(45, kSecondStride).hidden(),
                         runner(55, kSecondStride).shown(), runner(75, kSecondStride).shown()}},
                       {"Runing_Teddy_Shadow",
                        {driftingBubbles(0, 0), driftingBubbles(45, 0.7f),
                         driftingBubbles(55, 0.85f).eased(kOut), driftingBubbles(75, 1)}},
                       {"bad_boy_3_head", swung(bully, {0, -4, 3, 0})},
                       {"bad_boy_3_body", bully},
                       {"Bowel", {bowl(0, kBrokenBowl)}},
                       {"teddydoll3", {at(0).eased(kIn), landed.eased(kOut), landed.hidden().again(75)}},
                       {"bench2", still({0})},
                       {"chair", still({0, 30, 75})},
                       {"bowell_shadow", still({0})},
                       {"bg", still({0, 30, 75}, panel(0).showing(kNight))}});
}

MovementData closeInOnTheBear() {
  // The only scene that does not keep makeMovement()'s default speed scale of 1.
  constexpr float kSpeed = 1.333333f;
  const Keys bully = still({0, 400}, onStool(0));
  // Starts the bubbles at progress 1, where the last scene left them, and takes them to 3, that is
  // (150, 510) further at a scale of 1.3. The runner's scaled(0.7f) replaces the helper's 0.5. The
  // shelf bear has no track, as it had faded out.
  return makeMovement("Bad_Boy_Teddy_Running_Zoom", 401,
                      {{"Runing Teddy", {runner(0, kThirdStride), runner(400, kFourthStride).scaled(0.7f)}},
                       {"Runing_Teddy_Shadow", {driftingBubbles(0, 1), driftingBubbles(400, 3)}},
                       {"bad_boy_3_head", bully},
                       {"bad_boy_3_body", bully},
                       {"Bowel", {bowl(0, kBrokenBowl)}},
                       {"bench2", still({0})},
                       {"chair", still({0, 30, 400})},
                       {"bowell_shadow", still({0})},
                       {"bg", still({0, 30, 400}, panel(0).showing(kNight))}},
                      kSpeed);
}

}  // namespace

std::vector<MovementData> makeScenes() {
  return {pedlarSetsUpHisStall(),     girlClimbsTheStool(),      girlThrows(),      girlChooses(),
          girlLeavesWithTheGiraffe(), boyCatchesTheBunny(),      bullyArrives(),    bullyBoasts(),
          bullyBreaksTheBowl(),       bearRunsAfterTheBubbles(), closeInOnTheBear()};
}

}  // namespace comics2015
