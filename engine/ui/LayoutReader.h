#pragma once

#include <string>

namespace engine {

class Value;
class Widget;

/// Builds widgets from the layout format of docs/layouts.md. What it cannot use it logs and skips.
class LayoutReader {
 public:
  /// The root widget, autoreleased. Null when the file is missing or is not a JSON object.
  static Widget* read(const std::string& file);
  /// The same from parsed JSON; `source` names it in the log.
  static Widget* build(const Value& layout, const std::string& source);
};

}  // namespace engine
