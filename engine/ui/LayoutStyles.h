#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// The named sets of keys that one layout can draw on: those of its kit, and its own.
class LayoutStyles {
 public:
  /// `source` names the layout in the log.
  LayoutStyles(const Value& layout, std::string source);

  /// The widget's keys laid over those of its styles.
  Dictionary resolve(const Value& widget) const { return resolve(widget, 0); }
  /// Lays `keys` over `base`. Children add up, and so do the changes of "with".
  static void overlay(Dictionary& base, const Dictionary& keys);

 private:
  Dictionary resolve(const Value& widget, int depth) const;
  Dictionary resolveStyle(const std::string& name, int depth) const;

  Dictionary styles_;
  std::string source_;
};

}  // namespace engine
