/*
 * Builds actions out of a layout file's JSON and runs them on the widgets it names. Each track
 * finds one widget under the root and becomes a sequence of steps, looped if asked, and a step
 * runs its changes side by side. Unread keys are reported at the end of a track or step, so every
 * read must come before that.
 */
#include "engine/ui/LayoutAction.h"

#include "engine/actions/Actions.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Lookup.h"

namespace engine {
namespace {

constexpr int kTrackTag = 7001;

ActionPtr createStep(LayoutProperties keys, Size parentSize) {
  const float seconds = keys.getNumber("seconds", 0);
  // The delay makes a step last its full time even if it changes nothing, so a step with just
  // "seconds" is a pause.
  std::vector<ActionPtr> changes = act::listOf(act::delay(seconds));
  if (const auto at = keys.getLengths("at")) changes.push_back(act::moveTo(seconds, at->pointIn(parentSize)));
  if (keys.has("scale")) {
    const Vec2 scale = keys.getPair("scale", {1, 1});
    changes.push_back(act::scaleTo(seconds, scale.x, scale.y));
  }
  if (keys.has("rotation")) changes.push_back(act::rotateTo(seconds, keys.getNumber("rotation", 0)));
  if (keys.has("opacity")) changes.push_back(act::fadeTo(seconds, keys.getNumber("opacity", 0)));
  keys.reportUnreadKeys();
  return act::spawn(std::move(changes));
}

void playTrack(Node* root, LayoutProperties keys, const std::string& file) {
  const std::string name = keys.getText("widget");
  Widget* widget = ui::find(root, name);
  if (!widget || !widget->getParent()) return logError("%s: cannot move \"%s\"", file.c_str(), name.c_str());

  std::vector<ActionPtr> steps;
  for (const Value& step : keys.getList("steps")) {
    steps.push_back(createStep({step.asDictionary(), file}, widget->getParent()->getContentSize()));
  }
  ActionPtr track = act::sequence(std::move(steps));
  // Tracks share one tag, so that a new one replaces the old and leaves the widget's other actions
  // running.
  widget->stopActionByTag(kTrackTag);
  widget->runAction(keys.getBool("loop", false) ? act::forever(std::move(track)) : std::move(track),
                    kTrackTag);
  keys.reportUnreadKeys();
}

}  // namespace

bool playLayoutAction(Node* root, const std::string& file, std::string_view name) {
  const Value layout = loadJsonAsset(file);
  const Array& tracks = layout["actions"][name].asArray();
  for (const Value& track : tracks) playTrack(root, {track.asDictionary(), file}, file);
  return !tracks.empty();
}

}  // namespace engine
