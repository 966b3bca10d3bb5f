package com.morvek.crosspromotion;

final class VersionUpdateData {
  String description = "New levels";
  String link = "market://details?id=zindle";
  boolean force = true;
}
