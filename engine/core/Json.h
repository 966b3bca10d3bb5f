#pragma once

#include <optional>

#include "engine/core/Value.h"

namespace engine {

enum class JsonStyle { Compact, Indented };

/// Nothing when the text is not one whole JSON value, or is nested too deeply.
std::optional<Value> parseJson(std::string_view text);
std::string printJson(const Value& value, JsonStyle style = JsonStyle::Compact);

/// A JSON file of the asset package. A missing or damaged one is reported by name and gives null.
Value loadJsonAsset(const std::string& name);

}  // namespace engine
