#include "platform/ado/sqlite_dialect.h"

#include <QRegularExpression>
#include <array>

namespace platform::ado {

namespace {

struct DialectRule {
    const char* pattern;      // matched against the whole statement, case-insensitively
    const char* replacement;  // with \1... for the pattern's groups; nullptr: no effect
};

const std::array<DialectRule, 3> kRules{{
    // Choosing the database: the SQLite file is the database.
    {R"(^[ \t\n\f\r]*use[ \t\n\f\r]+(\[([^\]]|\]\])*\]|[^ \t\n\f\r;]+)[ \t\n\f\r]*;?[ \t\n\f\r]*$)",
     nullptr},
    // An empty copy of a table's columns.
    {R"(^\s*select\s+top\s+0\s+\*\s+into\s+(\S+)\s+from\s+(\S+?)\s*;?\s*$)",
     R"(CREATE TABLE \1 AS SELECT * FROM \2 WHERE 0)"},
    // Renumbering through an updatable common table expression over ROW_NUMBER().
    {R"(^\s*with\s+(\w+)\s+as\s*\(\s*select\s+(\w+)\s*,\s*row_number\s*\(\s*\)\s*over\s*\(([^()]*)\)\s*as\s+(\w+)\s+from\s+(\w+)\s*\)\s*update\s+\1\s+set\s+\2\s*=\s*\4\s*;?\s*$)",
     R"(UPDATE \5 SET \2 = numbered.\4 FROM (SELECT rowid AS numbered_rowid, ROW_NUMBER() OVER (\3) AS \4 FROM \5) AS numbered WHERE \5.rowid = numbered.numbered_rowid)"},
}};

const QRegularExpression& Compiled(size_t index) {
    static const auto compiled = [] {
        std::array<QRegularExpression, kRules.size()> all;
        for (size_t i = 0; i < kRules.size(); ++i) {
            all[i] = QRegularExpression(QString::fromLatin1(kRules[i].pattern),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
        }
        return all;
    }();
    return compiled[index];
}

QString Substitute(const QString& replacement, const QRegularExpressionMatch& match) {
    QString result;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        if (replacement[i] == u'\\' && i + 1 < replacement.size() && replacement[i + 1].isDigit()) {
            result += match.captured(replacement[i + 1].digitValue());
            ++i;
        } else {
            result += replacement[i];
        }
    }
    return result;
}

bool IsBareIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_$]*$"));
    static const QRegularExpression literal(QStringLiteral("^(null|true|false)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return identifier.match(name).hasMatch() && !literal.match(name).hasMatch();
}

bool IsSqliteBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// True when the statement is empty or holds nothing but blanks and comments as SQLite reads
// them, up to its first zero character: "--" up to the end of its line, "/*" with a character
// after it up to the next "*/" or the end of the text. Any other character is the start of a
// token, a quotation mark opening a string or name included: text in quotes is never taken for
// a comment.
bool HoldsNoToken(const QString& statement) {
    const qsizetype zero = statement.indexOf(QChar(0));
    const QStringView text = QStringView(statement).first(zero < 0 ? statement.size() : zero);
    for (qsizetype at = 0; at < text.size();) {
        if (IsSqliteBlank(text[at])) {
            ++at;
        } else if (text.mid(at, 2) == u"--") {
            at = text.indexOf(u'\n', at + 2);
            if (at < 0) {
                return true;
            }
        } else if (text.mid(at, 2) == u"/*" && at + 2 < text.size()) {
            at = text.indexOf(u"*/", at + 2);
            if (at < 0) {
                return true;
            }
            at += 2;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

SqliteStatement AdaptForSqlite(const QString& statement) {
    if (HoldsNoToken(statement)) {
        return {false, QString()};
    }
    for (size_t i = 0; i < kRules.size(); ++i) {
        auto match = Compiled(i).match(statement);
        if (!match.hasMatch()) {
            continue;
        }
        if (kRules[i].replacement == nullptr) {
            return {false, QString()};
        }
        return {true, Substitute(QString::fromLatin1(kRules[i].replacement), match)};
    }
    return {true, statement};
}

bool IsUnnamedSqliteColumn(const QString& statement, const QString& columnName,
                           const QString& baseTable) {
    if (!baseTable.isEmpty() || IsBareIdentifier(columnName)) {
        return false;
    }
    // An alias in quotes or brackets may be any text.
    for (const auto& quoted : {u'"' + columnName + u'"', u'[' + columnName + u']',
                               u'\'' + columnName + u'\'', u'`' + columnName + u'`'}) {
        if (statement.contains(quoted, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::ado
