#pragma once

#include <string_view>
#include <utility>

#include "Classes/services/bridges/EAchievementType.h"

/// The achievements by name.
struct CEnumMap {
  static constexpr std::pair<std::string_view, EAchievementType> _pairList[] = {
#define ZINDLE_NAMED(name, number) {#name, EAchievementType::name},
      ZINDLE_ACHIEVEMENTS(ZINDLE_NAMED)
#undef ZINDLE_NAMED
  };
};

/// Looks an enumerator up in a table of names.
template <class Enum, class Table>
struct CStringPairHandle {
  /// The enumerator numbered 0 for a name that the table lacks.
  static constexpr Enum findValue(std::string_view name) {
    for (const auto& [candidate, value] : Table::_pairList) {
      if (candidate == name) return value;
    }
    return Enum{};
  }
};
