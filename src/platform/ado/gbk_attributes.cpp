#include "platform/ado/gbk_attributes.h"

#include "platform/text/gbk.h"

namespace platform::ado {

const QString kUnclosedBrace =
    QStringLiteral("The connection string has a brace that is not closed.");

namespace {

// A key or value of a string parsed one character per byte, read as GBK text; empty when it
// is no GBK text (a lead byte without its trail byte does not read back as the same bytes).
std::optional<QString> ReadGbk(const QString& bytes) {
    const std::string fieldBytes = bytes.toLatin1().toStdString();
    QString text = FromGbk(fieldBytes);
    if (ToGbk(text) != fieldBytes) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

QString BytesAsText(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::optional<std::vector<Attribute>> ReadFields(const std::vector<Attribute>& attributes,
                                                 QString& error) {
    std::vector<Attribute> read;
    for (const auto& attribute : attributes) {
        auto key = ReadGbk(attribute.key);
        auto value = ReadGbk(attribute.value);
        if (!key || !value) {
            error = QStringLiteral("The value of ") + key.value_or(attribute.key) +
                    QStringLiteral(" holds bytes that are no GBK text.");
            return std::nullopt;
        }
        read.push_back({*key, *value});
    }
    return read;
}

std::optional<std::vector<Attribute>> ParseGbkOdbcAttributes(std::string_view connectionString,
                                                             QString& error) {
    auto attributes = ParseOdbcAttributes(BytesAsText(connectionString));
    if (!attributes) {
        error = kUnclosedBrace;
        return std::nullopt;
    }
    return ReadFields(*attributes, error);
}

}  // namespace platform::ado
