#pragma once
// Connection-string pairs split byte by byte and only then read as GBK text, so that no value's
// last byte can join the mark after it into one two-byte character.
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ado/attribute_grammar.h"

namespace platform::ado {

// One character per byte: the grammar's marks are single bytes.
QString BytesAsText(std::string_view bytes);

// Every key and value of a string parsed one character per byte, read as GBK text; empty, with
// an error naming the key, when one is not (a lead byte without its trail byte).
std::optional<std::vector<Attribute>> ReadFields(const std::vector<Attribute>& attributes,
                                                 QString& error);

// The pairs of a GBK connection string by the ODBC grammar, split byte by byte as above and then
// read as GBK text; empty, with error naming the cause, when a brace is not closed or a key or
// value is no GBK text.
std::optional<std::vector<Attribute>> ParseGbkOdbcAttributes(std::string_view connectionString,
                                                             QString& error);

extern const QString kUnclosedBrace;

}  // namespace platform::ado
