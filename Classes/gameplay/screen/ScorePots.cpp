/*
 * Builds a row of five pots from physics bodies and layered pictures, and turns the bubbles'
 * contacts with the pots' sensor edges into payments. The constructor scales the row to the wanted
 * width and makes this object the world's contact listener. During a step the callbacks just queue
 * passages, since Box2D forbids creating or destroying bodies while it is stepping. afterStep()
 * then drains the queue, paying for entries with a bell and a glow and reporting exits as
 * swallowed.
 */
#include "Classes/gameplay/screen/ScorePots.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/gameplay/board/Physics.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace puzzle {
namespace {

struct PotKind {
  const char* name;
  const char* glow;
  int points;
  /// The share of its width that its neighbours leave in sight.
  float shown;
  int zOrder;
};

/// From the middle outwards.
constexpr std::array kPotKinds{PotKind{"gold_pot", "gold_shine", 500, 0.73f, 3},
                               PotKind{"red_pot", "red_shine", 200, 0.77f, 2},
                               PotKind{"silver_pot", "silver_shine", 100, 0.77f, 1}};

constexpr Material kSensorMaterial{.friction = 0.2f, .restitution = 0, .density = 0};
constexpr Material kPegMaterial{.friction = 0.2f, .restitution = 0.7f, .density = 0};
constexpr float kSensorHeight = 30;
constexpr float kPegHeight = 38;
constexpr float kPegRadius = 10;

/// In steps of the world: bells closer than the first stay silent, and after the second the scale starts
/// over.
constexpr int kShortestBellGap = 10;
constexpr int kLongestBellGap = 60;
constexpr int kLastBell = 8;

// Mirrors the table around the middle: places 0 to 4 lie 2, 1, 0, 1 and 2 away from it, which
// gives silver, red, gold, red, silver. A place outside that range would index past the table.
const PotKind& kindAt(int place) {
  return kPotKinds[std::abs(place - 2)];
}

Sprite* createFront(const PotKind& kind) {
  return Sprite::create(format("%s_f.png", kind.name));
}

float shownWidth(const PotKind& kind) {
  return createFront(kind)->getContentSize().width * kind.shown;
}

/// Returns the pot's glow, which is dark until a bubble falls in.
Sprite* drawPot(const PotKind& kind, Node* front, Node* back, Vec2 position, float scale) {
  Sprite* face = createFront(kind);
  for (const auto& [picture, parent] :
       {std::pair{face, front}, {Sprite::create(format("%s_b.png", kind.name)), back}}) {
    picture->setScale(scale);
    picture->setPosition(position);
    parent->addChild(picture, kind.zOrder);
  }
  Sprite* glow = Sprite::create(format("%s.png", kind.glow));
  glow->setOpacity(0);
  // As a child of the face the glow takes on the pot's scale, so its place is given in the face's
  // unscaled size: centred, three tenths of the height above the top edge.
  glow->setPosition(face->getContentSize().at(0.5f, 1.3f));
  face->addChild(glow);
  return glow;
}

}  // namespace

ScorePots::ScorePots(b2World* world, Node* front, Node* back, float width, float y, Events events)
    : world(world), events(std::move(events)) {
  float naturalWidth = 0;
  for (int place = 0; place < kPotCount; ++place) naturalWidth += shownWidth(kindAt(place));
  // With a row 600 points wide and visible parts that add up to 800 at natural size, the pots are
  // drawn at 0.75.
  const float scale = width / naturalWidth;
  const float middle = visibleSize().width / 2;

  float left = middle - width / 2;
  for (int place = 0; place < kPotCount; ++place) {
    const PotKind& kind = kindAt(place);
    const float mouth = scale * shownWidth(kind);
    const b2EdgeShape edge = edgeTo({mouth, 0});
    b2FixtureDef sensor = fixtureOf(edge, kSensorMaterial, kSceneryCategory);
    sensor.isSensor = true;
    // Bodies are placed from the screen's left edge, while the pictures' parents have their origin
    // at its middle, hence the subtraction for the pictures alone.
    pots[place] = {addBody({left, y + kSensorHeight}, sensor),
                   drawPot(kind, front, back, {left + mouth / 2 - middle, y}, scale), kind.points};
    left += mouth;
    if (place + 1 < kPotCount) {
      addBody({left, y + kPegHeight},
              fixtureOf(circleOf(kPegRadius * scale), kPegMaterial, kSceneryCategory));
    }
  }
  world->SetContactListener(this);
}

ScorePots::~ScorePots() {
  // Destroying a body ends its contacts and would call back into this object, so the listener goes
  // first.
  world->SetContactListener(nullptr);
  for (b2Body* body : bodies) world->DestroyBody(body);
}

b2Fixture* ScorePots::addBody(Vec2 position, const b2FixtureDef& fixture) {
  b2BodyDef definition;
  definition.position = toMetres(position);
  return bodies.emplace_back(world->CreateBody(&definition))->CreateFixture(&fixture);
}

void ScorePots::BeginContact(b2Contact* contact) {
  notePassage(contact, true);
}

void ScorePots::EndContact(b2Contact* contact) {
  notePassage(contact, false);
}

void ScorePots::notePassage(b2Contact* contact, bool entering) {
  // Outside a step, a contact ends only because a bubble is being parked or deleted.
  if (!world->IsLocked()) return;
  b2Fixture* sensor = contact->GetFixtureA();
  b2Fixture* other = contact->GetFixtureB();
  if (!sensor->IsSensor()) std::swap(sensor, other);
  const auto pot = std::ranges::find(pots, sensor, &Pot::sensor);
  auto* ball = reinterpret_cast<Ball*>(other->GetUserData().pointer);
  // A bubble that bounces back up through the sensor is neither paid nor swallowed.
  const bool rising = other->GetBody()->GetLinearVelocity().y > 0;
  if (pot != pots.end() && ball && !rising) passages.push_back({ball, pot, entering});
}

void ScorePots::afterStep() {
  ++stepsSinceBell;
  for (const Passage& passage : std::exchange(passages, {})) {
    if (passage.entering) {
      pay(passage);
    } else {
      events.swallowed(passage.ball);
    }
  }
}

void ScorePots::pay(const Passage& passage) {
  ringBell();
  Sprite* glow = passage.pot->glow;
  // A second catch during the 0.4 seconds of a flash still pays its points but leaves the flash to
  // finish.
  if (!glow->hasRunningActions()) glow->runAction(act::sequence(act::fadeIn(0.2f), act::fadeOut(0.2f)));
  events.caught(passage.ball, passage.pot->points);
}

void ScorePots::ringBell() {
  if (stepsSinceBell >= kLongestBellGap) bellIndex = 0;
  if (stepsSinceBell >= kShortestBellGap) {
    playSound(SharedFiles::getInstance()->GetBellSound(bellIndex));
    bellIndex = std::min(bellIndex + 1, kLastBell);
  }
  // The count restarts even when the bell stayed silent. Catches at steps 20, 26 and 32 ring once,
  // as each gap of 6 is measured from the last catch, not from the last sound.
  stepsSinceBell = 0;
}

}  // namespace puzzle
