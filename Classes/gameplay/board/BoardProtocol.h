#pragma once

#include <map>
#include <vector>

#include "Classes/gameplay/board/Cell.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

class RandomLevelInitializer;

namespace engine {
class Node;
}

namespace puzzle {

class ArmorBubbleManager;
class Ball;
class BallRopeManager;
class BubblesNode;
class DollsBubbleManager;
class TurnBubbleManager;

/// Row, then column. A cell exists once something has asked for it.
using BubbleGrid = std::map<int, std::map<int, engine::RefPtr<Ball>>>;
using BallList = std::vector<Ball*>;

/// The board as the rules, the managers and the filler see it.
///
/// The level screen supplies the cells, the nodes and the managers. This class does the bookkeeping: the
/// census of colours, the lists of special bubbles, the bubbles by id and their followers. The bubbles keep
/// the first three up to date themselves, and none of the tables owns a bubble.
class BoardProtocol {
 public:
  /// The node that holds the board's bubbles, and moves to scroll them.
  virtual BubblesNode* GetBubblesNode() const = 0;
  /// The node of the falling bubbles. It never moves, so its space is the screen's.
  virtual BubblesNode* GetBubblesUpperNode() const = 0;
  virtual Ball* createBallAt(int row, int col) = 0;
  virtual const BubbleGrid& GetBubbles() const = 0;
  virtual BallRopeManager* GetRopeManager() = 0;
  virtual TurnBubbleManager* GetTurnBubbleManager() = 0;
  virtual ArmorBubbleManager* GetArmorBubbleManager() = 0;
  virtual DollsBubbleManager* GetDollsBubbleManager() = 0;
  /// In screen space.
  virtual engine::Vec2 GetCannonPosition() const = 0;
  virtual int GravityPercent() const { return 0; }

  /// Null for a cell that does not exist, on the board or off it, unless `create` is set.
  Ball* GetBubbleAtIndex(int row, int col, bool create = false);
  Ball* GetBubbleAtIndex(Cell cell, bool create = false) {
    return GetBubbleAtIndex(cell.row, cell.col, create);
  }
  /// Every cell, the empty ones too, by row and then by column.
  BallList GetAllBubbles() const;
  /// The centre of a cell, in the space of the bubbles node.
  static engine::Vec2 GetBallPosAt(int row, int col);
  /// Whether `ball` has scrolled far enough down to take part in the turn.
  bool IsInView(const Ball* ball) const;

  /// One of the six normal colours that the board holds, each as likely as the next; `kEmpty` when it has
  /// none.
  virtual int GetNewColor();
  int GetNewColorFromLvl(const RandomLevelInitializer* level);
  /// Gives a shooter bubble a new colour when the board has run out of its own.
  void replaceExtinctColor(Ball* ball);
  /// How often a colour number occurs on the board, as a main or as a secondary colour.
  int GetTotalBubbles(int color) const;
  /// The normal colours on the board, with their counts.
  const std::map<int, int>& GetColorCensus() const { return colorCensus; }
  void AddColor(int color);
  void DeleteColor(int color);

  /// The special bubbles, in the order in which they became so.
  const BallList& GetIceList() const { return iceList; }
  const BallList& GetBombList() const { return bombList; }
  const BallList& GetSpreadingList() const { return spreadingList; }
  const BallList& GetCloudList() const { return cloudList; }
  const BallList& GetColorBombList() const { return colorBombList; }
  const BallList& GetTurretList() const { return turretList; }
  const BallList& GetGravityList() const { return gravityList; }

  // Each of these tells whether it changed its list.
  bool AddIce(Ball* ball) { return addTo(iceList, ball); }
  bool DeleteIce(Ball* ball) { return deleteFrom(iceList, ball); }
  bool AddBomb(Ball* ball) { return addTo(bombList, ball); }
  bool DeleteBomb(Ball* ball) { return deleteFrom(bombList, ball); }
  bool AddSpreading(Ball* ball) { return addTo(spreadingList, ball); }
  bool DeleteSpreading(Ball* ball) { return deleteFrom(spreadingList, ball); }
  bool AddClouds(Ball* ball) { return addTo(cloudList, ball); }
  bool DeleteClouds(Ball* ball) { return deleteFrom(cloudList, ball); }
  bool AddColorBombs(Ball* ball) { return addTo(colorBombList, ball); }
  bool DeleteColorBombs(Ball* ball) { return deleteFrom(colorBombList, ball); }
  bool AddTurrets(Ball* ball) { return addTo(turretList, ball); }
  bool DeleteTurrets(Ball* ball) { return deleteFrom(turretList, ball); }
  bool AddGravityBubbles(Ball* ball) { return addTo(gravityList, ball); }
  bool DeleteGravityBubbles(Ball* ball) { return deleteFrom(gravityList, ball); }

  void updateUIDForBall(Ball* ball);
  Ball* getBallFromUID(int uid) const;

  /// Ties `node` to the bubble's id, and so to whichever bubble takes that id over.
  void addFollower(Ball* ball, engine::Node* node, bool removeOnExplode, bool removeOnFall);
  void stopFollower(int uid, engine::Node* node);
  /// Call it when `ball` has taken over another bubble's id: what hung on that bubble moves to it.
  void movedBubbles(Ball* ball);
  /// Tells the managers that `ball` popped, and lets its followers go.
  void explodeBubble(Ball* ball);
  /// Lets the followers of a bubble go that has finished its fall.
  void fallBubble(Ball* ball);

  /// A new bubble has entered the cannon, which is what the counting bubbles count.
  virtual void SetCurrentBallCalled();

 protected:
  BoardProtocol();
  ~BoardProtocol();

  void initColors() { colorCensus.clear(); }
  /// Empties every table, for a board whose bubbles are about to go.
  void forgetBubbles();

 private:
  struct SFollower {
    engine::RefPtr<engine::Node> node;
    Ball* ball;
    bool removeOnExplode;
    bool removeOnFall;
  };

  static bool addTo(BallList& list, Ball* ball);
  static bool deleteFrom(BallList& list, Ball* ball);
  void releaseFollowers(Ball* ball, bool SFollower::*removeNode);

  BallList iceList;
  BallList bombList;
  BallList spreadingList;
  BallList cloudList;
  BallList colorBombList;
  BallList turretList;
  BallList gravityList;
  std::map<int, Ball*> bubblesById;
  std::map<int, int> colorCensus;
  std::map<int, int> otherCensus;
  std::map<int, std::vector<SFollower>> followers;
};

}  // namespace puzzle
