#pragma once
// The prepared statements of one connection, kept for the next run of the same text with
// values of the same types (batch add and import run thousands of one shape). Bounded: the
// statement used least recently goes first.
#include <list>
#include <memory>
#include <string>

#include "platform/ado/odbc_handle.h"
#include "platform/ado/parameter_binding.h"

namespace platform::ado {

struct PreparedStatement {
    OdbcHandle statement;
    BoundParameters parameters;
};

class StatementCache {
public:
    explicit StatementCache(std::size_t capacity) : capacity_(capacity) {}

    // The statement kept under key, now the most recently used; nullptr when there is none.
    PreparedStatement* Find(const std::string& key);
    PreparedStatement& Add(const std::string& key, OdbcHandle statement);
    // Drops the statement kept under key, if any.
    void Remove(const std::string& key);
    void Clear() { entries_.clear(); }

private:
    std::size_t capacity_;
    std::list<std::pair<std::string, std::unique_ptr<PreparedStatement>>> entries_;
};

}  // namespace platform::ado
