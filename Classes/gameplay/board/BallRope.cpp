/*
 * Builds a rope between two bubbles as a Box2D chain: a tie body at each end and hinged segments
 * between them. The constructor makes the ties first, because the chain is hinged to both. At
 * first each tie follows its bubble as a follower of the board; releasing an end stops that and
 * hands the tie over to the physics. From then on the roles are reversed: a bubble passed to
 * `Carry` follows the tie, and `PlaceRiders` corrects its place after the world has stepped.
 */
#include "Classes/gameplay/board/BallRope.h"

#include <cstdlib>

#include "Classes/gameplay/board/Ball.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/board/BubblesNode.h"
#include "Classes/gameplay/board/Physics.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr Material kTieMaterial{.friction = 200, .restitution = 0, .density = 0.01f};
constexpr Material kSegmentMaterial{.friction = 500, .restitution = 0.2f, .density = 0.1f};
/// Of the action by which a carried bubble follows its tie.
constexpr int kRideTag = 61616170;

/// Two segments to a cell of the way, and a little slack.
int segmentsBetween(Cell a, Cell b) {
  // An odd distance is rounded up: 3 cells give 2 * (3 + 1) = 8 segments, while 2 cells give 4.
  // Two ends in the same cell give 0, and the ties are then hinged directly to each other.
  const int cells = std::abs(a.row - b.row) + std::abs(a.col - b.col);
  return 2 * (cells + cells % 2);
}

// The sprite draws the body but does not own it, so `destroy` has to deal with both.
PhysicsSprite* createSpriteOn(b2Body* body, const char* image) {
  PhysicsSprite* sprite = PhysicsSprite::create(image);
  sprite->setBody(body);
  sprite->setPointsPerMetre(SharedConstants::getInstance()->GetPTRatio());
  return sprite;
}

b2Body* createSegmentBody(b2World* world, Vec2 center, float length) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = toMetres(center);
  definition.linearDamping = 0.1f;
  definition.angularDamping = 0.8f;
  // The segments feel only 0.4% of the world's gravity, and the damping wears their swings down.
  definition.gravityScale = 0.004f;
  b2Body* body = world->CreateBody(&definition);

  b2PolygonShape box;
  // Box2D takes half extents, so a length of 40 makes a box 20 wide and 40 high.
  box.SetAsBox(toMetres(length / 4), toMetres(length / 2));
  const b2FixtureDef fixture = fixtureOf(box, kSegmentMaterial, kBubbleCategory);
  body->CreateFixture(&fixture);
  return body;
}

/// A point on a body's own vertical axis, in points from its centre.
struct Anchor {
  b2Body* body;
  float y;
};

// The solver pulls the two anchors together, wherever the bodies start out. Hinged neighbours do
// not collide with each other, which is Box2D's default for joints.
void hinge(Anchor a, Anchor b) {
  b2RevoluteJointDef joint;
  joint.bodyA = a.body;
  joint.bodyB = b.body;
  joint.localAnchorA.Set(0, toMetres(a.y));
  joint.localAnchorB.Set(0, toMetres(b.y));
  a.body->GetWorld()->CreateJoint(&joint);
}

/// The joints go with the body.
void destroy(PhysicsSprite* sprite) {
  b2Body* body = sprite->getBody();
  // The sprite lets go of the body before the body dies, because other references may keep the
  // sprite alive for longer.
  sprite->setBody(nullptr);
  sprite->removeFromParent();
  body->GetWorld()->DestroyBody(body);
}

}  // namespace

BallRope::BallRope(b2World* world, Ball* a, Ball* b, Node* ropeNode, Node* tieNode, BoardProtocol* board)
    : world(world), board(board) {
  // Half the width of `a` serves both ties, and is also the length of each segment.
  const float radius = a->GetSprite()->getBoundingBox().size.width / 2;
  ends = {createEnd(a, radius, tieNode), createEnd(b, radius, tieNode)};
  createChain(segmentsBetween(a->GetCell(), b->GetCell()), a->GetPosition(), radius, ropeNode);
}

// Must not run while the world is stepping, since Box2D cannot destroy bodies then.
BallRope::~BallRope() {
  for (PhysicsSprite* segment : segments) destroy(segment);
  for (const End& end : ends) destroy(end.tie);
}

BallRope::End BallRope::createEnd(Ball* ball, float radius, Node* tieNode) {
  // With no type given, the body is static: it holds its end of the rope up and ignores forces
  // until `release` makes it dynamic. Only then does the damping matter.
  b2BodyDef definition;
  definition.position = toMetres(ball->GetPosition());
  definition.linearDamping = 0.5f;
  b2Body* body = world->CreateBody(&definition);
  const b2CircleShape circle = circleOf(radius);
  const b2FixtureDef fixture = fixtureOf(circle, kTieMaterial, kBubbleCategory);
  body->CreateFixture(&fixture);

  PhysicsSprite* tie = createSpriteOn(body, kTieImage);
  tie->scaleToWidth(2 * radius);
  tieNode->addChild(tie);
  board->addFollower(ball, tie, /*removeOnExplode=*/false, /*removeOnFall=*/true);
  // The end remembers the id rather than the pointer, so that `endOn` also recognises a spare
  // bubble that has taken the id over.
  return {.uid = ball->GetUID(), .tie = tie};
}

/// The chain starts out hanging straight down from `top`; its last joint pulls it over to the other tie.
void BallRope::createChain(int segmentCount, Vec2 top, float length, Node* ropeNode) {
  Anchor previous{GetTieA()->getBody(), 0};
  for (int i = 0; i < segmentCount; ++i) {
    // With a length of 20, the centres lie 10, 30, 50 and so on below `top`, so each segment's top
    // edge meets the bottom edge of the one before.
    b2Body* body = createSegmentBody(world, top - Vec2(0, (i + 0.5) * length), length);
    hinge(previous, {body, length / 2});
    previous = {body, -length / 2};

    PhysicsSprite* segment = createSpriteOn(body, kRopeImage);
    segment->stretchTo({0.75f * length, length});
    ropeNode->addChild(segment);
    segments.emplace_back(segment);
  }
  hinge(previous, {GetTieB()->getBody(), 0});
}

// Any bubble that is not on the first end is taken to be on the second, so callers must pass one
// that belongs to this rope. If both ends have the same id, the first is chosen.
BallRope::End& BallRope::endOn(const Ball* ball) {
  return ends[ball->GetUID() == ends[0].uid ? 0 : 1];
}

void BallRope::release(End& end) {
  // Comes before the change of type, or the bubble would go on moving a tie that the physics moves
  // too. For an end already released it finds nothing and does no harm.
  board->stopFollower(end.uid, end.tie);
  end.tie->getBody()->SetType(b2_dynamicBody);
}

void BallRope::BallShouldFall(const Ball* ball) {
  release(endOn(ball));
  ++releasedEnds;
}

void BallRope::DestroyRope() {
  for (End& end : ends) release(end);
  // Set, not added to, because one end may have been counted already; a total of 3 would make
  // `IsFullyReleased` false.
  releasedEnds = 2;
}

void BallRope::Carry(Ball* faller) {
  End& end = endOn(faller);
  end.load = faller;
  faller->SetBoard(board);
  // The tie lives in the board's space, so the bubble must too, or they would part when the board scrolls.
  board->GetBubblesNode()->addBubble(faller);
  faller->GetSprite()->setPosition(end.tie->getPosition());
  faller->GetSprite()->runAction(act::follow(end.tie), kRideTag);
  end.rider = faller->GetSprite();
  // Hands the followers still filed under this id over from the former bubble to the new one.
  board->movedBubbles(faller);
}

std::array<Ball*, 2> BallRope::TakeLoads() {
  return {std::exchange(ends[0].load, nullptr), std::exchange(ends[1].load, nullptr)};
}

void BallRope::PlaceRiders() {
  for (End& end : ends) {
    Node* rider = end.rider;
    // A rider that is gone or has stopped following is dropped for good, so that a sprite put to
    // another use is not dragged back to the tie.
    if (!rider || !rider->hasAction(kRideTag)) {
      end.rider.reset();
    } else if (end.tie) {
      rider->setPosition(end.tie->getPosition());
    }
  }
}

}  // namespace puzzle
