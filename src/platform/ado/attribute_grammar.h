#pragma once
// The grammar of connection strings: ODBC's "key=value;..." with braced values, and OLE DB's
// with quoted values.
#include <QString>
#include <optional>
#include <vector>

namespace platform::ado {

struct Attribute {
    QString key;
    QString value;
    bool operator==(const Attribute&) const = default;
};

// Parses "key=value;..." by the ODBC grammar: a value in braces may hold ";", and "}}" inside
// braces stands for "}". Empty when a brace is not closed.
std::optional<std::vector<Attribute>> ParseOdbcAttributes(const QString& text);

// Parses an OLE DB string: a value in double (or single) quotes may hold ";", and a doubled
// quotation mark inside stands for one. Empty when a quote is not closed.
std::optional<std::vector<Attribute>> ParseOleDbAttributes(const QString& text);

// The first pair whose key is key, compared without regard to case; null when there is none.
const Attribute* FindAttribute(const std::vector<Attribute>& attributes, const QString& key);

bool SameKey(const QString& a, const QString& b);

}  // namespace platform::ado
