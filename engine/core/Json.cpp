/*
 * Parses and prints JSON through a cJSON tree that lives for one call and is freed on every
 * return. JsonTree converts between that tree and values.
 */
#include "engine/core/Json.h"

#include <cJSON.h>

#include <memory>

#include "engine/core/FileUtils.h"
#include "engine/core/JsonTree.h"

namespace engine {
namespace {

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
  const char* end = nullptr;
  const Tree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false), cJSON_Delete);
  // The parser stops after the first value, so the rest must be white space: "{} x" is refused.
  if (!tree || text.find_first_not_of(" \t\r\n", end - text.data()) != text.npos) return std::nullopt;
  return JsonTree::getJsonObj(tree.get());
}

std::string printJson(const Value& value, JsonStyle style) {
  const Tree tree(JsonTree::getObjJson(value), cJSON_Delete);
  const auto print = style == JsonStyle::Indented ? cJSON_Print : cJSON_PrintUnformatted;
  const std::unique_ptr<char, decltype(&cJSON_free)> text(print(tree.get()), cJSON_free);
  // The printer gives null when it fails, which becomes an empty string.
  return text ? text.get() : "";
}

Value loadJsonAsset(const std::string& name) {
  return FileUtils::getInstance()->readParsedAsset(name, parseJson);
}

}  // namespace engine
