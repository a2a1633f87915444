/*
 * Splits connection strings into ordered key/value pairs by two grammars that differ only in which
 * characters may open an enclosed value. Parse calls ReadKey for each key, then reads either an
 * enclosed value, where a doubled closing mark stands for one, or a bare value up to the next ";".
 * One unclosed enclosure fails the whole parse, and the pairs read before it are dropped.
 * FindAttribute and SameKey compare keys without regard to case.
 */
#include "platform/ado/attribute_grammar.h"

namespace platform::ado {

namespace {

// Reads "key=" at `at`; the key is trimmed, hasValue tells whether "=" followed it. Returns
// false at the end of the text.
bool ReadKey(const QString& text, qsizetype& at, QString& key, bool& hasValue) {
    // Leading ";" and white space are skipped, so ";;A=1" and " A=1" both start at A, and empty
    // segments give no pair.
    while (at < text.size() && (text[at] == u';' || text[at].isSpace())) {
        ++at;
    }
    if (at >= text.size()) {
        return false;
    }
    qsizetype equals = text.indexOf(u'=', at);
    qsizetype semicolon = text.indexOf(u';', at);
    // A ";" before any "=" makes a key with no value: in "A;B=1", A comes back with hasValue false
    // and the scan stops at that ";".
    if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
        qsizetype end = semicolon < 0 ? text.size() : semicolon;
        key = text.mid(at, end - at).trimmed();
        at = end;
        hasValue = false;
        return true;
    }
    key = text.mid(at, equals - at).trimmed();
    at = equals + 1;
    hasValue = true;
    return true;
}

QString ReadBareValue(const QString& text, qsizetype& at) {
    qsizetype end = text.indexOf(u';', at);
    if (end < 0) {
        end = text.size();
    }
    QString value = text.mid(at, end - at);
    at = end;
    return value;
}

// Reads a value enclosed in open...close where a doubled close stands for one.
std::optional<QString> ReadEnclosedValue(const QString& text, qsizetype& at, QChar close) {
    QString value;
    for (++at; at < text.size(); ++at) {
        if (text[at] == close) {
            // Example with close "}": the text "{a}}b}" gives the value "a}b".
            if (at + 1 < text.size() && text[at + 1] == close) {
                value += close;
                ++at;
                continue;
            }
            ++at;
            // Whatever follows the closing mark up to the next ";" is not part of the value.
            ReadBareValue(text, at);
            return value;
        }
        value += text[at];
    }
    return std::nullopt;
}

std::optional<std::vector<Attribute>> Parse(const QString& text, const QString& openers) {
    std::vector<Attribute> attributes;
    qsizetype at = 0;
    QString key;
    bool hasValue = false;
    while (ReadKey(text, at, key, hasValue)) {
        if (!hasValue) {
            attributes.push_back({key, QString()});
            continue;
        }
        qsizetype opener = at;
        // Only spaces are skipped when looking for an opener. A bare value is read from the
        // original position, so "X= 1" gives " 1" with its space.
        while (opener < text.size() && text[opener] == u' ') {
            ++opener;
        }
        if (opener < text.size() && openers.contains(text[opener])) {
            at = opener;
            // A brace closes with "}", and a quote closes only with the same quote character.
            QChar close = text[at] == u'{' ? QChar(u'}') : text[at];
            auto value = ReadEnclosedValue(text, at, close);
            if (!value) {
                // An unclosed value fails the whole string, not just this pair.
                return std::nullopt;
            }
            attributes.push_back({key, *value});
        } else {
            attributes.push_back({key, ReadBareValue(text, at)});
        }
    }
    return attributes;
}

}  // namespace

std::optional<std::vector<Attribute>> ParseOdbcAttributes(const QString& text) {
    return Parse(text, QStringLiteral("{"));
}

std::optional<std::vector<Attribute>> ParseOleDbAttributes(const QString& text) {
    return Parse(text, QStringLiteral("\"'"));
}

bool SameKey(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const Attribute* FindAttribute(const std::vector<Attribute>& attributes, const QString& key) {
    // With duplicate keys, the first one in the string wins.
    for (const auto& attribute : attributes) {
        if (SameKey(attribute.key, key)) {
            return &attribute;
        }
    }
    return nullptr;
}

}  // namespace platform::ado
