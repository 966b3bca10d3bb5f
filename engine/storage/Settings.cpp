/*
 * Keeps typed values in a map in memory and notes which keys have changed since the last save. The
 * typed getters and setters come down to `find` and `set`. `set` and `remove` add to
 * `unsavedKeys_`, and `commit` hands those keys and the map to the database. Values set before
 * `open` do not outlive it, since it replaces the map and forgets the unsaved keys.
 */
#include "engine/storage/Settings.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/storage/SettingsDatabase.h"

namespace engine {

Settings* Settings::getInstance() {
  static Settings instance;
  return &instance;
}

Settings::Settings() = default;
Settings::~Settings() = default;

void Settings::open(const std::string& directory) {
  // This also gives up the old claim on the directory, without which opening the same one again
  // would be refused.
  close();
  try {
    // The members change only after `load` has succeeded, so when it throws, the old values are
    // still readable and the store stays closed.
    auto database = std::make_unique<SettingsDatabase>(directory);
    entries_ = database->load();
    unsavedKeys_.clear();
    database_ = std::move(database);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot keep saved data in " + directory + ": " + error.what());
  }
}

void Settings::close() {
  commit();
  database_.reset();
}

bool Settings::commit() {
  if (!database_ || unsavedKeys_.empty()) return true;
  try {
    database_->save(entries_, unsavedKeys_);
  } catch (const std::runtime_error& error) {
    // With a commit per frame, a lasting failure would flood the log, so only the first of a row
    // is reported. A success arms the message again.
    if (!failureReported_) logError("Could not save, and will keep trying: %s", error.what());
    failureReported_ = true;
    return false;
  }
  unsavedKeys_.clear();
  failureReported_ = false;
  return true;
}

bool Settings::has(std::string_view key) const {
  return find(key) != nullptr;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
  // The fallback travels as 1 or 0, and any number except 0 counts as true, 0.5 included.
  return getDouble(key, fallback) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const {
  return saturate<int>(getDouble(key, fallback));
}

float Settings::getFloat(std::string_view key, float fallback) const {
  return static_cast<float>(getDouble(key, fallback));
}

double Settings::getDouble(std::string_view key, double fallback) const {
  const Entry* entry = find(key);
  // `get_if` accepts the null of a missing key and returns null, so a missing key and a text both
  // fall through to `fallback`.
  if (const auto* integer = std::get_if<std::int64_t>(entry)) return static_cast<double>(*integer);
  if (const auto* real = std::get_if<double>(entry)) return *real;
  return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const auto* text = std::get_if<std::string>(find(key));
  return text ? *text : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
  setInt(key, value ? 1 : 0);
}

void Settings::setInt(std::string_view key, int value) {
  set(key, std::int64_t{value});
}

void Settings::setFloat(std::string_view key, float value) {
  setDouble(key, value);
}

void Settings::setDouble(std::string_view key, double value) {
  set(key, value);
}

void Settings::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void Settings::remove(std::string_view key) {
  // The key is noted although its entry is gone, because `save` deletes the row of a key that the
  // map lacks.
  if (entries_.erase(std::string(key)) > 0) unsavedKeys_.emplace(key);
}

const Settings::Entry* Settings::find(std::string_view key) const {
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? nullptr : &entry->second;
}

// Equality covers the type as well: replacing the integer 1 with the double 1.0 counts as a
// change.
void Settings::set(std::string_view key, Entry value) {
  // A commit waits for the disk, so a frame that changes nothing must not cause one.
  if (const Entry* current = find(key); current && *current == value) return;
  entries_.insert_or_assign(std::string(key), std::move(value));
  unsavedKeys_.emplace(key);
}

}  // namespace engine
