#pragma once

/// Registers the armature "magictime2", with its one movement "Animation1", unless that was done before.
void Append_magictime2_ExportJson();
