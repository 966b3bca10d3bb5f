#pragma once

/// Registers the armature "comics2015", the story of how the bubbles got loose, unless that was done before.
void Append_comics2015_ExportJson();
