#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsDatabase;

/// The key-value store of everything the game saves. Game thread only.
///
/// Reads and writes touch memory alone. The writes of one frame reach the disk together, in `commit()`, so
/// there is nothing to flush, and a kill can never keep one of them and lose another. A store that was never
/// opened works the same but saves nothing.
class Settings {
 public:
  /// Booleans are the integers 0 and 1.
  using Entry = std::variant<std::int64_t, double, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;

  static Settings* getInstance();

  Settings();
  ~Settings();

  /// Reads `settings.db` of `directory`, creating both if need be, in place of what the store held. A damaged
  /// file is set aside, and what can be read of it is kept. Throws std::runtime_error, with a message fit for
  /// the player, when the directory cannot be written or another instance is using it.
  void open(const std::string& directory);
  /// Commits and lets go of the directory. The values stay readable.
  void close();

  /// Saves the writes since the last commit as one transaction. On failure, which it logs, it returns false
  /// and keeps them for the next call.
  bool commit();

  bool has(std::string_view key) const;

  /// Numbers convert into one another, saturating; a missing key, or text where a number is asked for and
  /// the reverse, gives `fallback`.
  bool getBool(std::string_view key, bool fallback = false) const;
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  double getDouble(std::string_view key, double fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setDouble(std::string_view key, double value);
  void setString(std::string_view key, std::string_view value);

  void remove(std::string_view key);

 private:
  const Entry* find(std::string_view key) const;
  void set(std::string_view key, Entry value);

  Entries entries_;
  std::set<std::string> unsavedKeys_;
  std::unique_ptr<SettingsDatabase> database_;
  bool failureReported_ = false;
};

}  // namespace engine
