/*
 * Turns a JSON layout into a tree of widgets. For each object, the styles are first resolved into
 * one flat set of keys; a maker chosen by "type" then creates the widget, the common looks are
 * read, the widget is placed, and its children are built in the same way. Keys that no step has
 * asked for are logged once a widget is done, so a maker should read each key it supports even
 * when the value makes no difference.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutAtlasLabel.h"
#include "engine/ui/LayoutBitmapLabel.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/LayoutLabel.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/LayoutStyles.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

constexpr RelativePair kMiddle{{.share = 0.5f}, {.share = 0.5f}};
constexpr RelativePair kWhole{{.share = 1}, {.share = 1}};
constexpr Color kDefaultShadow = kBlack.withAlpha(128);
/// Widgets nested deeper than this must come from a style that is its own child.
constexpr int kMaxDepth = 16;

void readSlice(LayoutProperties& keys, PictureWidget& widget) {
  widget.setSlice(keys.getInsets("slice"), keys.getNumber("sliceScale", 1));
  widget.setFlipped(keys.getBool("flipX", false), keys.getBool("flipY", false));
}

void readFont(LayoutProperties& keys, LayoutLabel& label) {
  label.setFontFile(keys.getText("font", LayoutLabel::kDefaultFont));
  label.setFontSize(keys.getNumber("fontSize", LayoutLabel::kDefaultFontSize));
  label.setOutline(keys.getColor("outlineColor", kBlack), keys.getNumber("outline", 0));
  // Read before the offset is tested, so that a "shadowColor" without a "shadow" is not logged as
  // unknown.
  const Color shadowColor = keys.getColor("shadowColor", kDefaultShadow);
  if (const Vec2 offset = keys.getPair("shadow", {}); offset != Vec2()) label.setShadow(shadowColor, offset);
}

Widget* readText(LayoutProperties& keys, TextWidget* label) {
  using H = TextAlign;
  using V = VerticalAlign;
  label->setAlignment(
      keys.getChoice<H>("align", {{"left", H::Left}, {"center", H::Center}, {"right", H::Right}}, H::Center),
      keys.getChoice<V>("valign", {{"top", V::Top}, {"center", V::Center}, {"bottom", V::Bottom}},
                        V::Center));
  label->setText(keys.getText("text"));
  return label;
}

Widget* makePanel(LayoutProperties& keys) {
  Panel* panel = Panel::create();
  // A panel covers its parent unless it has a "size", which placeChild sets later and which then
  // replaces this.
  panel->setRelativeSize(kWhole);
  panel->setFill(keys.getColor("fill", kBlack.withAlpha(0)));
  panel->setClipping(keys.getBool("clip", false));
  return panel;
}

Widget* makeImage(LayoutProperties& keys) {
  ImageView* image = ImageView::create();
  image->loadTexture(keys.getText("image"));
  readSlice(keys, *image);
  return image;
}

void readTitle(LayoutProperties& keys, LayoutButton& button) {
  // The title is made even when the layout has no "title", so the font keys are read in any case.
  // "font" and "fontSize" on a button mean its title, while "color" tints the button and
  // "titleColor" the text.
  LayoutLabel* title = button.getTitle();
  readFont(keys, *title);
  title->setColor(keys.getColor("titleColor", kWhite));
  title->setText(keys.getText("title"));
  button.setTitleOffset(keys.getPair("titleOffset", {}));
}

Widget* makeButton(LayoutProperties& keys) {
  LayoutButton* button = LayoutButton::create();
  button->loadTextures(keys.getText("image"), keys.getText("pressed"), keys.getText("disabled"));
  readSlice(keys, *button);
  readTitle(keys, *button);
  button->setPressedActionEnabled(keys.getBool("pressedActionEnabled", true));
  button->setAnimationEnabled(keys.getBool("animationEnabled", true));
  button->setIsCloseButton(keys.getBool("isCloseButton", false));
  return button;
}

Widget* makeCheckBox(LayoutProperties& keys) {
  CheckBox* box = CheckBox::create();
  box->loadTextures(keys.getText("image"), keys.getText("mark"));
  box->setSelected(keys.getBool("checked", false));
  return box;
}

Widget* makeLabel(LayoutProperties& keys) {
  LayoutLabel* label = LayoutLabel::create();
  readFont(keys, *label);
  label->setFitting(keys.getBool("wrap", true), keys.getBool("shrink", true));
  return readText(keys, label);
}

Widget* makeBitmapLabel(LayoutProperties& keys) {
  return readText(keys, LayoutBitmapLabel::create(keys.getText("font")));
}

Widget* makeAtlasLabel(LayoutProperties& keys) {
  const Vec2 cell = keys.getPair("cell", {});
  // Only the first byte counts. An empty text gives the null character, which std::string allows
  // to be read at index 0.
  const char first = keys.getText("first", "0")[0];
  return readText(keys, LayoutAtlasLabel::create({keys.getText("image"), {cell.x, cell.y}, first}));
}

/// An unknown type gives a panel, so that its children are still built.
Widget* makeWidget(LayoutProperties& keys) {
  using Maker = Widget* (*)(LayoutProperties&);
  // An absent type gives a panel silently; an unknown one is logged by getChoice first. The
  // explicit template argument lets the names of the makers convert to pointers.
  const Maker make = keys.getChoice<Maker>("type",
                                           {{"panel", makePanel},
                                            {"image", makeImage},
                                            {"button", makeButton},
                                            {"checkBox", makeCheckBox},
                                            {"label", makeLabel},
                                            {"bitmapLabel", makeBitmapLabel},
                                            {"atlasLabel", makeAtlasLabel}},
                                           makePanel);
  return make(keys);
}

void readLooksAndStates(LayoutProperties& keys, Widget& widget) {
  const Vec2 scale = keys.getPair("scale", {1, 1});
  const Color color = keys.getColor("color", kWhite);
  widget.setName(keys.getText("name"));
  widget.setTag(keys.getInt("tag", Node::kNoTag));
  widget.setScale(scale.x, scale.y);
  widget.setRotation(keys.getNumber("rotation", 0));
  widget.setColor(color);
  // The alpha of "color" serves as opacity unless "opacity" is given, on the same scale of 0 to
  // 255: "#ffffff80" alone gives 128.
  widget.setOpacity(toChannel(keys.getNumber("opacity", color.a)));
  widget.setVisible(keys.getBool("visible", true));
  widget.setEnabled(keys.getBool("enabled", true));
  widget.setBright(keys.getBool("bright", true));
  // The fallback is what the widget has already, so the touch that a button switches on in its
  // constructor survives a layout without this key.
  widget.setTouchEnabled(keys.getBool("touch", widget.isTouchEnabled()));
}

// The root has no parent to follow, so its lengths are worked out once from the visible size: in a
// window 800 wide, "100%-40" gives 760. Without a "size", a root that has no given size either
// keeps the one it has. Its default place is the origin with its corner as anchor, unlike a
// child's, which is the middle.
void placeRoot(LayoutProperties& keys, Widget& root) {
  const Size window = visibleSize();
  const auto size = keys.getLengths("size");
  if (size || root.hasGivenSize()) root.setContentSize(size.value_or(kWhole).sizeIn(window));
  root.setAnchorPoint(keys.getPair("anchor", {0, 0}));
  root.setPosition(keys.getLengths("at").value_or(RelativePair()).pointIn(window));
}

void placeChild(LayoutProperties& keys, Widget& child, Widget& parent) {
  // The child joins its parent first, since the size and position that follow are relative to that
  // parent. By default its centre lies at the parent's middle, such as x = 150 in a parent 300
  // wide.
  parent.addChild(&child, keys.getInt("z", 0));
  if (const auto size = keys.getLengths("size")) child.setRelativeSize(*size);
  child.setAnchorPoint(keys.getPair("anchor", {0.5f, 0.5f}));
  child.setRelativePosition(keys.getLengths("at").value_or(kMiddle));
}

// Builds one layout: build makes a widget and calls buildChild for its children, which works out
// their keys and calls build again. Both share changes_, a stack with one entry for each widget
// whose children are being built, which serves both to find overrides and to measure depth.
class TreeBuilder {
 public:
  TreeBuilder(const Value& layout, const std::string& source) : styles_(layout, source), source_(source) {}

  Widget* buildRoot(const Value& layout) {
    Dictionary keys = styles_.resolve(layout);
    // These belong to the layout as a whole and not to the root widget. Left in, they would be
    // logged as unknown keys.
    for (const char* key : {"kit", "styles", "actions"}) keys.erase(key);
    return build(std::move(keys), nullptr);
  }

 private:
  Widget* build(Dictionary resolvedKeys, Widget* parent) {
    LayoutProperties keys(std::move(resolvedKeys), source_);
    Widget* widget = makeWidget(keys);
    readLooksAndStates(keys, *widget);
    // Placed before its children are built, so that they join a parent that already has its own
    // place and size.
    parent ? placeChild(keys, *widget, *parent) : placeRoot(keys, *widget);
    // Pushed even when there is no "with", because buildChild takes the size of this stack for the
    // depth. The pop after the loop must match it, or siblings would inherit these changes.
    changes_.emplace_back(keys.getObject("with"));
    for (const Value& child : keys.getList("children")) buildChild(child, *widget);
    changes_.pop_back();
    // Has to come last, since "with" and "children" are read just above.
    keys.reportUnreadKeys();
    return widget;
  }

  void buildChild(const Value& child, Widget& parent) {
    // The root's children see a size of 1, so 16 levels below the root are built and the 17th is
    // refused. A refused child is skipped alone; its siblings are still built.
    if (!child.isDictionary() || changes_.size() > kMaxDepth) {
      return logError("%s: a child is not an object, or is nested too deeply", source_.c_str());
    }
    Dictionary keys = styles_.resolve(child);
    // The name is taken before any change is applied, so a change that renames the widget does not
    // affect which changes it gets.
    const std::string name = keys.contains("name") ? keys["name"].asString() : "";
    // The outermost widget has the last word.
    for (auto with = changes_.rbegin(); with != changes_.rend(); ++with) {
      // The change is resolved too, so it may name a style, whose keys then also override the
      // child's own.
      LayoutStyles::overlay(keys, styles_.resolve((*with)[name]));
    }
    build(std::move(keys), &parent);
  }

  LayoutStyles styles_;
  std::string source_;
  /// The "with" of each widget that is being built, the root's first.
  std::vector<Value> changes_;
};

}  // namespace

Widget* LayoutReader::read(const std::string& file) {
  const Value layout = loadJsonAsset(file);
  return layout.isNull() ? nullptr : build(layout, file);
}

Widget* LayoutReader::build(const Value& layout, const std::string& source) {
  if (layout.isDictionary()) return TreeBuilder(layout, source).buildRoot(layout);
  logError("%s: a layout must be a JSON object", source.c_str());
  return nullptr;
}

}  // namespace engine
