#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Value.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Length.h"

namespace engine {

/// The keys of one widget of a layout, read by kind. A key that is absent gives the fallback, or nothing; so
/// does one of the wrong kind, which is logged.
class LayoutProperties {
 public:
  /// `source` names the layout in the log.
  LayoutProperties(Dictionary keys, std::string source)
      : keys_(std::move(keys)), source_(std::move(source)) {}

  bool has(std::string_view key) const { return keys_.contains(key); }

  bool getBool(std::string_view key, bool fallback);
  int getInt(std::string_view key, int fallback);
  float getNumber(std::string_view key, float fallback);
  std::string getText(std::string_view key, std::string_view fallback = {});
  Color getColor(std::string_view key, Color fallback);
  /// Two numbers, or one for both.
  Vec2 getPair(std::string_view key, Vec2 fallback);
  /// Four numbers, or one for all.
  Insets getInsets(std::string_view key);
  std::optional<RelativePair> getLengths(std::string_view key);
  Array getList(std::string_view key);
  Dictionary getObject(std::string_view key);

  template <class T>
  T getChoice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices,
              T fallback) {
    const std::string word = getText(key);
    for (const auto& [name, choice] : choices) {
      if (name == word) return choice;
    }
    if (!word.empty()) reportBadValue(key);
    return fallback;
  }

  /// Logs the keys that nothing has asked for: misspelt ones, and those of another type of widget.
  void reportUnreadKeys() const;

 private:
  /// `parse` turns a value into an optional.
  template <class Parse>
  auto read(std::string_view key, Parse parse) -> decltype(parse(Value()));
  void reportBadValue(std::string_view key) const;
  void report(const char* problem, std::string_view key) const;

  Dictionary keys_;
  std::string source_;
  std::set<std::string, std::less<>> readKeys_;
};

}  // namespace engine
