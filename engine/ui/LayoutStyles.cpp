/*
 * Flattens a widget and the styles it names into one dictionary. resolve and resolveStyle call
 * each other, so that a style can build on further styles, with the depth rising by one at each
 * level. overlay does the merging, and what is laid on later wins.
 */
#include "engine/ui/LayoutStyles.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Styles nested deeper than this must be naming one another.
constexpr int kMaxStyleDepth = 8;

Array concatenated(Array first, const Array& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Merges by widget name, then key by key: {"ok": {"text": "A"}} followed by {"ok": {"tag": 5}}
// keeps both the text and the tag.
Dictionary mergedChanges(Dictionary earlier, const Dictionary& later) {
  for (const auto& [name, keys] : later) {
    Dictionary merged = earlier[name].asDictionary();
    LayoutStyles::overlay(merged, keys.asDictionary());
    earlier[name] = std::move(merged);
  }
  return earlier;
}

}  // namespace

LayoutStyles::LayoutStyles(const Value& layout, std::string source) : source_(std::move(source)) {
  if (layout.has("kit")) styles_ = loadJsonAsset(layout["kit"].asString()).asDictionary();
  // The layout's own styles come second, and one of the same name replaces the kit's as a whole.
  for (const auto& [name, style] : layout["styles"].asDictionary()) styles_[name] = style;
}

void LayoutStyles::overlay(Dictionary& base, const Dictionary& keys) {
  for (const auto& [key, value] : keys) {
    Value& entry = base[key];
    // Children from the base come first. A value that is not a list falls through and replaces the
    // entry.
    if (key == "children" && value.isArray()) {
      entry = concatenated(entry.asArray(), value.asArray());
    } else if (key == "with" && value.isDictionary()) {
      entry = mergedChanges(entry.asDictionary(), value.asDictionary());
    } else {
      entry = value;
    }
  }
}

Dictionary LayoutStyles::resolve(const Value& widget, int depth) const {
  const Value& named = widget["style"];
  Dictionary keys;
  // "style" may be one name or a list. Later names override earlier ones, and the widget's own
  // keys, laid on last, override them all.
  for (const Value& name : named.isNull() || named.isArray() ? named.asArray() : Array{named}) {
    overlay(keys, resolveStyle(name.asString(), depth + 1));
  }
  overlay(keys, widget.asDictionary());
  // It has done its work; left in, it would be reported as an unknown key.
  keys.erase("style");
  return keys;
}

Dictionary LayoutStyles::resolveStyle(const std::string& name, int depth) const {
  const auto style = styles_.find(name);
  // A widget's own styles have depth 1, so a chain of eight is followed. Styles that name each
  // other stop at the ninth step, which is logged and adds no keys.
  if (style != styles_.end() && depth <= kMaxStyleDepth) return resolve(style->second, depth);
  logError("%s: unknown or circular style \"%s\"", source_.c_str(), name.c_str());
  return {};
}

}  // namespace engine
