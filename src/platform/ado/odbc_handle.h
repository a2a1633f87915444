#pragma once
// ODBC handles of the C API (unixODBC), owned: each is freed when its owner goes. Texts cross
// the API either narrow in UTF-8 (the SQLite driver, FreeTDS with ClientCharset=UTF-8) or wide
// in UTF-16 (the others).
#include <sql.h>
#include <sqlext.h>

#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace platform::ado {

class OdbcHandle {
public:
    OdbcHandle() = default;
    // A new handle of type under parent; empty when the driver manager refuses it.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    OdbcHandle(OdbcHandle&& other) noexcept
        : type_(other.type_), handle_(std::exchange(other.handle_, nullptr)) {}
    OdbcHandle& operator=(OdbcHandle&& other) noexcept;
    ~OdbcHandle();

    SQLHANDLE get() const { return handle_; }
    SQLSMALLINT type() const { return type_; }
    bool IsEmpty() const { return handle_ == nullptr; }

private:
    SQLSMALLINT type_ = SQL_HANDLE_STMT;
    SQLHANDLE handle_ = nullptr;
};

inline bool Succeeded(SQLRETURN result) {
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

// One diagnostic record of a handle.
struct Diagnostic {
    QString state;  // the SQLSTATE, five characters
    SQLINTEGER nativeError = 0;
    QString message;  // trimmed
};

// The handle's diagnostic records, in order.
std::vector<Diagnostic> Diagnostics(const OdbcHandle& handle, bool wide);
// The messages of the handle's diagnostic records, joined by blanks.
QString DiagnosticText(const OdbcHandle& handle, bool wide);
// The non-empty messages of records, joined by blanks.
QString DiagnosticText(const std::vector<Diagnostic>& records);

// Throws CallError with the handle's diagnostics (or fallback when it has none) unless result
// is a success.
void Check(SQLRETURN result, const OdbcHandle& handle, bool wide, const char* fallback);

// A text as the API takes it: UTF-8 bytes, or UTF-16 code units when wide.
class ApiText {
public:
    ApiText(const QString& text, bool wide);
    SQLCHAR* narrow() { return reinterpret_cast<SQLCHAR*>(utf8_.data()); }
    SQLWCHAR* wide() { return reinterpret_cast<SQLWCHAR*>(utf16_.data()); }

private:
    std::string utf8_;
    std::u16string utf16_;
};

}  // namespace platform::ado
