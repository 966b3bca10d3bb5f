#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

class ImageView : public PictureWidget {
 public:
  static ImageView* create() { return makeAutoreleased<ImageView>(); }

  /// Shows the loaded sprite frame of that name, or else the file.
  void loadTexture(const std::string& name) { showMainPicture(loadPicture(name)); }

 protected:
  Widget* createBlank() const override { return create(); }
};

}  // namespace engine
