/*
 * Converts between GBK byte strings, Qt's UTF-16 QString and UTF-8. Each conversion first checks
 * whether every byte or code unit is below 0x80. Such text is copied through Latin-1 or returned
 * as it stands, and only other text opens a codec, which is built anew on each call. Building a
 * codec throws std::runtime_error when Qt cannot resolve the name "GBK", so only non-ASCII text
 * can throw. GbkToUtf8 and Utf8ToGbk pass through QString, and GbkCarries round-trips text through
 * ToGbk and FromGbk.
 */
#include "platform/text/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace platform {

namespace {

// Windows code page 936; Qt resolves the name through ICU.
constexpr const char* kCodePage = "GBK";

QStringDecoder MakeDecoder() {
    QStringDecoder decoder(kCodePage);
    // Throws rather than hand back a codec that cannot convert; FromGbk and ToGbk both rely on
    // this for their non-ASCII path.
    if (!decoder.isValid()) {
        throw std::runtime_error("Qt has no GBK codec (Qt built without ICU?)");
    }
    return decoder;
}

QStringEncoder MakeEncoder() {
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid()) {
        throw std::runtime_error("Qt has no GBK codec (Qt built without ICU?)");
    }
    return encoder;
}

// Bytes below 0x80 are ASCII in GBK and UTF-8 alike: most statements, names and numbers need
// no codec at all (opening one costs more than converting a short text).
bool IsAscii(std::string_view bytes) {
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsAscii(const QString& text) {
    for (const QChar unit : text) {
        // These are UTF-16 code units, so a character outside the BMP shows up as two surrogates,
        // both at or above 0x80.
        if (unit.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString FromGbk(std::string_view gbk) {
    if (IsAscii(gbk)) {
        return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
    }
    auto decoder = MakeDecoder();
    return decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string ToGbk(const QString& text) {
    if (IsAscii(text)) {
        const QByteArray bytes = text.toLatin1();
        return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    auto encoder = MakeEncoder();
    QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool GbkCarries(const QString& text) {
    return IsAscii(text) || FromGbk(ToGbk(text)) == text;
}

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) {
        return std::string(gbk);
    }
    QByteArray bytes = FromGbk(gbk).toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    return ToGbk(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace platform
