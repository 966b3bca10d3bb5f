/*
 * Wraps SQLite's connections and prepared statements in owning handles and turns failing status
 * codes into exceptions. A `Statement` keeps a plain pointer to its connection and must be gone
 * before that closes, as `sqlite3_close` refuses while statements remain. Use runs from
 * construction through `bind` to `step`, and columns may be read only after `step` has returned
 * true.
 */
#include "engine/storage/Sqlite.h"

#include <sqlite3.h>

namespace engine::sqlite {

// Message and code are taken at once, since the next call on the connection can replace them.
Error::Error(sqlite3* connection)
    : std::runtime_error(sqlite3_errmsg(connection)), code_(sqlite3_errcode(connection)) {}

bool Error::meansDamage() const {
  // Our statements are fixed, so a plain error means that the file has a table of another shape.
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

Connection::Connection(const std::string& path) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(path.c_str(), &opened);
  // SQLite usually gives a handle even when opening fails, so it is owned before the throw and
  // closed as the constructor unwinds.
  handle_.reset(opened);
  if (status != SQLITE_OK) throw Error(opened);
}

void Connection::execute(const char* sql) {
  if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw Error(handle_.get());
}

void Connection::rollBack() noexcept {
  // Some errors make SQLite roll back by itself. Autocommit is then on again, and another ROLLBACK
  // would fail.
  if (!sqlite3_get_autocommit(handle_.get()))
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Connection::isReadOnly() const {
  // SQLite falls back to read-only access when it may not write the file, so a successful open
  // does not settle this.
  return sqlite3_db_readonly(handle_.get(), "main") == 1;
}

void Connection::leaveFilesOnClose() {
  sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Statement::Statement(Connection& connection, const char* sql)
    : connection_(connection.handle_.get()), handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(connection_, sql, -1, &prepared, nullptr));
  handle_.reset(prepared);
}

Statement& Statement::bind(int parameter, const Settings::Entry& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    check(sqlite3_bind_int64(handle_.get(), parameter, *integer));
  } else if (const auto* real = std::get_if<double>(&value)) {
    check(sqlite3_bind_double(handle_.get(), parameter, *real));
  } else {
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, so `value` may be a temporary, as it is when a
    // plain string is passed.
    check(sqlite3_bind_text64(handle_.get(), parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
  }
  return *this;
}

bool Statement::step() {
  const int status = sqlite3_step(handle_.get());
  if (status != SQLITE_ROW && status != SQLITE_DONE) throw Error(connection_);
  return status == SQLITE_ROW;
}

std::string Statement::getText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
  // The length is asked for after the text, because converting a value to text can change it.
  // Using it also keeps zero bytes inside the text.
  return text ? std::string(text, sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

std::optional<Settings::Entry> Statement::getEntry(int column) const {
  switch (sqlite3_column_type(handle_.get(), column)) {
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(handle_.get(), column)};
    case SQLITE_FLOAT: return sqlite3_column_double(handle_.get(), column);
    // Blobs end up here too and are read as text.
    default: return getText(column);
  }
}

void Statement::check(int status) const {
  if (status != SQLITE_OK) throw Error(connection_);
}

}  // namespace engine::sqlite
