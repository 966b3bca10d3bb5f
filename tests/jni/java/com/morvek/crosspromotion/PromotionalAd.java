package com.morvek.crosspromotion;

import java.util.Base64;

final class PromotionalAd {
  /** A PNG file of 3 by 2 pixels. */
  private static final String PICTURE =
      "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAC0lEQVR4nGNgwAQAABQAAX3+Hu4AAAAASUVORK5CYII=";

  String promoName = "fen";
  String link = "https://example.org/fen";
  String ad = "fen.png";
  byte[] ad_image_arr = com.zindle.app.Calls.watch(Base64.getDecoder().decode(PICTURE));
  String button = null;
  byte[] button_image_arr = null;
}
