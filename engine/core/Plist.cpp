/*
 * Reads property lists into values with pugixml. parsePlist() starts from the first node inside
 * `plist`; toValue() chooses by element name and comes back to itself through toArray() and
 * toDictionary().
 */
#include "engine/core/Plist.h"

#include <pugixml.hpp>

#include "engine/core/FileUtils.h"

namespace engine {
namespace {

// Bounds the recursion. The root is at depth 0; an element at depth 65 becomes null, and the rest
// is still read.
constexpr int kMaxDepth = 64;

Value toValue(pugi::xml_node element, int depth);

Array toArray(pugi::xml_node element, int depth) {
  Array array;
  for (const pugi::xml_node child : element.children()) array.push_back(toValue(child, depth + 1));
  return array;
}

Dictionary toDictionary(pugi::xml_node element, int depth) {
  Dictionary members;
  for (const pugi::xml_node key : element.children("key")) {
    // A key's value is the node right after it. A key at the very end has none, and its member
    // becomes null.
    members[key.child_value()] = toValue(key.next_sibling(), depth + 1);
  }
  return members;
}

Value toValue(pugi::xml_node element, int depth) {
  if (!element || depth > kMaxDepth) return {};
  const std::string_view kind = element.name();
  if (kind == "dict") return toDictionary(element, depth);
  if (kind == "array") return toArray(element, depth);
  if (kind == "integer" || kind == "real") return element.text().as_double();
  if (kind == "true" || kind == "false") return kind == "true";
  // Strings end here, and so does an element of any other name.
  return element.child_value();
}

}  // namespace

std::optional<Value> parsePlist(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  const pugi::xml_node root = document.child("plist").first_child();
  // An empty `plist` counts as damaged, not as a null value.
  if (!root) return std::nullopt;
  return toValue(root, 0);
}

Value loadPlistAsset(const std::string& name) {
  return FileUtils::getInstance()->readParsedAsset(name, parsePlist);
}

}  // namespace engine
