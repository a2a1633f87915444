#include "platform/ado/statement_kind.h"

#include <QRegularExpression>

namespace platform::ado {

namespace {

QRegularExpression Pattern(const char* pattern) {
    return QRegularExpression(QString::fromLatin1(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

bool KeepsSchemaAndSession(const QString& statement) {
    static const QRegularExpression plain = Pattern(R"(^\s*(select|insert|update|delete|with)\b)");
    static const QRegularExpression insert = Pattern(R"(^\s*insert\b)");
    // A word that may make a table or run anything, or a second statement; in a string or a
    // name this only costs the kept statements.
    static const QRegularExpression execute = Pattern(R"(\bexec(ute)?\b|;\s*\S)");
    static const QRegularExpression into = Pattern(R"(\binto\b)");
    return plain.match(statement).hasMatch() && !execute.match(statement).hasMatch() &&
           (insert.match(statement).hasMatch() || !into.match(statement).hasMatch());
}

}  // namespace platform::ado
