#include "engine/core/Json.h"

#include <cJSON.h>

#include <memory>

#include "engine/core/FileUtils.h"

namespace engine {
namespace {

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

Value toValue(const cJSON* item) {
  if (cJSON_IsBool(item)) return cJSON_IsTrue(item) != 0;
  if (cJSON_IsNumber(item)) return item->valuedouble;
  if (cJSON_IsString(item)) return item->valuestring;
  if (cJSON_IsArray(item)) {
    Array array;
    for (const cJSON* child = item->child; child; child = child->next) array.push_back(toValue(child));
    return array;
  }
  if (cJSON_IsObject(item)) {
    Dictionary members;
    for (const cJSON* child = item->child; child; child = child->next)
      members[child->string] = toValue(child);
    return members;
  }
  return {};
}

cJSON* toItem(const Value& value) {
  if (value.isBool()) return cJSON_CreateBool(value.asBool());
  if (value.isNumber()) return cJSON_CreateNumber(value.asDouble());
  if (value.isString()) return cJSON_CreateString(value.asString().c_str());
  if (value.isArray()) {
    cJSON* array = cJSON_CreateArray();
    for (const Value& element : value.asArray()) cJSON_AddItemToArray(array, toItem(element));
    return array;
  }
  if (value.isDictionary()) {
    cJSON* object = cJSON_CreateObject();
    for (const auto& [key, member] : value.asDictionary())
      cJSON_AddItemToObject(object, key.c_str(), toItem(member));
    return object;
  }
  return cJSON_CreateNull();
}

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
  const char* end = nullptr;
  const Tree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false), cJSON_Delete);
  if (!tree || text.find_first_not_of(" \t\r\n", end - text.data()) != text.npos) return std::nullopt;
  return toValue(tree.get());
}

std::string printJson(const Value& value, JsonStyle style) {
  const Tree tree(toItem(value), cJSON_Delete);
  const auto print = style == JsonStyle::Indented ? cJSON_Print : cJSON_PrintUnformatted;
  const std::unique_ptr<char, decltype(&cJSON_free)> text(print(tree.get()), cJSON_free);
  return text ? text.get() : "";
}

Value loadJsonAsset(const std::string& name) {
  const auto text = FileUtils::getInstance()->readAsset(name);
  if (!text) return {};
  if (auto value = parseJson(*text)) return std::move(*value);
  FileUtils::getInstance()->reportDamaged(name);
  return {};
}

}  // namespace engine
