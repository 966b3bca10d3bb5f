/*
 * Stores the settings as rows of one SQLite table and rescues what it can from a damaged file.
 * `load` opens the file, reads the rows and checks it; on damage it moves the files away, starts a
 * new one and saves the rescued rows there. `save` uses the connection that `load` leaves open.
 * `lock_` is the first member, so the directory is claimed before the file is opened and released
 * after the connection has closed.
 */
#include "engine/storage/SettingsDatabase.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Deleted values are overwritten, so that a secret moved out of the settings does not linger in the file.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";

/// The log goes first: left behind by a kill, it would be replayed into the new file.
constexpr const char* kFileSuffixes[] = {"-wal", "-shm", ""};

// When `settings.db.damaged` is taken, `settings.db.damaged-2` is tried, then `-3`, and so on.
std::string unusedName(const std::string& wanted) {
  std::string name = wanted;
  for (int number = 2; fs::exists(name); ++number) name = wanted + "-" + std::to_string(number);
  return name;
}

std::set<std::string> keysOf(const Settings::Entries& entries) {
  std::set<std::string> keys;
  for (const auto& [key, value] : entries) keys.insert(key);
  return keys;
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::string& directory)
    : lock_(directory), path_(fs::absolute(directory) / "settings.db") {}

Settings::Entries SettingsDatabase::load() {
  Settings::Entries entries;
  try {
    // The rows arrive one by one through the reference, so those read before an error are kept.
    openInto(entries);
    if (isIntact()) return entries;
  } catch (const sqlite::Error& error) {
    // A fault of access, such as a full disk or a locked file, says nothing about the contents, so
    // the file stays where it is.
    if (!error.meansDamage()) throw;
  }
  setAside();
  openInto(entries);
  save(entries, keysOf(entries));
  return entries;
}

void SettingsDatabase::save(const Settings::Entries& entries, const std::set<std::string>& keys) {
  try {
    // Takes the write lock at the start rather than at the first change.
    connection_->execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
      if (const auto entry = entries.find(key); entry != entries.end()) {
        sqlite::Statement(*connection_, "REPLACE INTO settings(key, value) VALUES(?, ?)")
            .bind(1, key)
            .bind(2, entry->second)
            .step();
      } else {
        sqlite::Statement(*connection_, "DELETE FROM settings WHERE key = ?").bind(1, key).step();
      }
    }
    connection_->execute("COMMIT");
  } catch (const sqlite::Error&) {
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    connection_->rollBack();
    throw;
  }
}

void SettingsDatabase::openInto(Settings::Entries& entries) {
  connection_.emplace(path_);
  // No commit could ever succeed, and the player would only find out at the next launch.
  if (connection_->isReadOnly()) throw std::runtime_error("settings.db is read-only");
  connection_->execute(kSetUp);

  sqlite::Statement rows(*connection_, "SELECT key, value FROM settings");
  while (rows.step()) {
    // A null value is skipped, so its key counts as missing.
    if (auto value = rows.getEntry(1)) entries.emplace(rows.getText(0), std::move(*value));
  }
}

bool SettingsDatabase::isIntact() {
  sqlite::Statement check(*connection_, "PRAGMA integrity_check(1)");
  return check.step() && check.getText(0) == "ok";
}

void SettingsDatabase::setAside() {
  // Closing would otherwise write the log into the damaged file and delete it. There is no
  // connection when opening itself failed.
  if (connection_) connection_->leaveFilesOnClose();
  connection_.reset();

  const std::string newPath = unusedName(path_ + ".damaged");
  for (const char* suffix : kFileSuffixes) {
    if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, newPath + suffix);
  }
  logError("The saved data is damaged and was set aside as %s", newPath.c_str());
}

}  // namespace engine
