#pragma once

#include "Classes/gameplay/screen/StarScores.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "engine/audio/Audio.h"

namespace puzzle {

class FriendsScores;

/// The result of a level: its score and stars, a coin gift and the friends' scores. A level screen keeps one,
/// and fills it anew for every result. The back key does not close it.
class ResultPopup : public BasePopUp {
 public:
  struct Handlers {
    Callback replay;
    Callback next;
    Callback close;
    Callback logIn;
    /// Runs when it is closed by none of the three buttons.
    Callback closed;
  };

  struct Result {
    int level = 0;
    int score = 0;
    StarScores starScores;
    bool won = false;
    bool hasNextLevel = false;
    /// The level had been won before this loss.
    bool passedBefore = false;
    int giftCoins = 0;
  };

  /// Null when the layout cannot be read. It joins `screen` when it opens.
  static ResultPopup* create(Node* screen, const Handlers& handlers);

  void fill(const Result& result);
  FriendsScores* getFriends() const { return friends; }

  /// Shows the score at once, and the stars one after another.
  virtual void ShowAnimEndLevelScore();
  /// One tick of the other way to show them, a count-up, which stops its own timer of this key at the end.
  static constexpr const char* kCountUpTimer = "countUp";
  void updateEndLevelScore();
  /// Skips to the count-up's end.
  void StopEndLevelScore();

 private:
  void setUp(const Handlers& handlers);
  void placeButtons(const Result& result);
  void clearStars();
  void showStar(int star, float delay, float duration);
  void showScore(int score);

  FriendsScores* friends = nullptr;
  engine::Vec2 replayButtonHome;
  StarScores starScores;
  int finalScore = 0;
  int displayedScore = 0;
  engine::SoundId countUpSoundId = engine::kNoSound;
};

}  // namespace puzzle
