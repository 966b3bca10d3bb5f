#pragma once

#include <string>

#include "Classes/shell/wallet/BoostTypes.h"
#include "Classes/shell/wallet/ICountChanged.h"

/// The player's stock of one kind of boost. It meets the saved count only in `Load` and `Save`, so two
/// objects of one kind do not see each other's changes.
class Boost {
 public:
  /// The count starts at 0. `listener` may be null, and is not owned.
  Boost(BoostTypes type, ICountChanged* listener, std::string key);
  /// Under the kind's usual key.
  explicit Boost(BoostTypes type, ICountChanged* listener = nullptr);
  virtual ~Boost() = default;

  BoostTypes GetType() const { return type; }
  virtual const int& GetCount() const { return count; }
  /// Tells the listener; does not save.
  virtual void SetCount(const int& newCount);

  void Save() const;
  /// Tells the listener, unless nothing is saved: then it returns false. Unreadable text keeps the count.
  bool Load();

 private:
  int count = 0;
  BoostTypes type;
  std::string key;
  ICountChanged* listener;
};
