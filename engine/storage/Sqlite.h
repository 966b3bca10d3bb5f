#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

/// Owning handles for the little of SQLite that the settings need. Every failure is thrown as an `Error`.
namespace engine::sqlite {

class Error : public std::runtime_error {
 public:
  explicit Error(sqlite3* connection);

  /// Whether the fault is in the file's contents rather than in the access to it.
  bool meansDamage() const;

 private:
  int code_;
};

class Connection {
 public:
  /// Creates the file if need be.
  explicit Connection(const std::string& path);

  void execute(const char* sql);
  /// Ends the open transaction, if there is one.
  void rollBack() noexcept;
  bool isReadOnly() const;
  /// Keeps closing from moving the write-ahead log into the file.
  void leaveFilesOnClose();

 private:
  friend class Statement;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Statement {
 public:
  Statement(Connection& connection, const char* sql);

  /// Parameters count from 1, columns from 0.
  Statement& bind(int parameter, const Settings::Entry& value);
  /// Returns whether there is a row to read.
  bool step();
  std::string getText(int column) const;
  /// Nothing for a null.
  std::optional<Settings::Entry> getEntry(int column) const;

 private:
  void check(int status) const;

  sqlite3* connection_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace engine::sqlite
