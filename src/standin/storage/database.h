#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace korvel::standin {

struct Row {
  const std::string& Text(int column) const { return columns.at(column); }
  std::int64_t Number(int column) const { return std::stoll(Text(column)); }

  std::vector<std::string> columns;  // NULL reads as "".
};

// An SQLite file. Every failure throws std::runtime_error.
class Database {
 public:
  using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

  // What it has to create, it makes private to the user. The file is this object's alone while it
  // lives: a second one on it, in this process or another, throws.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  // Runs `work` as one transaction, and one thread's at a time. Statements belong inside one.
  void Transact(const std::function<void()>& work);

  std::vector<Row> Run(const char* sql, Parameters parameters = {});
  std::optional<Row> First(const char* sql, Parameters parameters);

 private:
  void Lock();
  [[noreturn]] void Fail() const;

  std::filesystem::path file_;
  int lock_ = -1;  // Let go of after the handle, which closes first.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::mutex mutex_;
};

}  // namespace korvel::standin
