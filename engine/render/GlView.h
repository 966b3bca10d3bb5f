#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Image;

/// The window and its OpenGL ES 2 context. At most one exists at a time; with none the game runs undrawn.
/// Textures lose their pixels with the view, so a program makes only one.
class GlView {
 public:
  enum class Mode {
    Window,    ///< Resizable, as large as fits the display, with the picture letterboxed in it.
    Offscreen  ///< Needs no display; one pixel to a point.
  };

  /// Throws std::runtime_error, with a message fit for the player, when there is no display or no OpenGL ES.
  GlView(const std::string& title, Size logicalSize, Mode mode);
  ~GlView();
  GlView(const GlView&) = delete;
  GlView& operator=(const GlView&) = delete;

  /// Null when there is none.
  static GlView* getCurrent();

  Size getLogicalSize() const { return logicalSize_; }
  /// The picture area: the largest centred rectangle of the logical shape, in pixels from the bottom left.
  Rect getViewport() const;
  /// From a mouse event's coordinates (y down) to the game's (y up). Points in the margins fall outside.
  Vec2 windowToLogical(Vec2 windowPoint) const;

  void setIcon(const Image& icon);
  /// Shows the frame.
  void swap();
  /// Returns when all that was drawn so far is really drawn.
  void finish();

 private:
  struct Video;

  Size logicalSize_;
  std::unique_ptr<Video> video_;
};

}  // namespace engine
