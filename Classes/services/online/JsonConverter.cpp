/*
 * Wraps the engine's JSON parser and printer behind one constant shared instance, and turns a
 * failed parse and a non-object alike into a null value.
 */
#include "Classes/services/online/JsonConverter.h"

#include "engine/core/Json.h"

using namespace engine;

const JsonConverter* JsonConverter::sharedConverter() {
  static constexpr JsonConverter converter;
  return &converter;
}

Value JsonConverter::dictionaryFrom(std::string_view text) const {
  auto parsed = parseJson(text);
  return parsed && parsed->isDictionary() ? std::move(*parsed) : Value();
}

std::string JsonConverter::strFrom(const Dictionary& dictionary) const {
  return printJson(dictionary, JsonStyle::Indented);
}
