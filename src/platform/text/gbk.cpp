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

}  // namespace

QString FromGbk(std::string_view gbk) {
    auto decoder = MakeDecoder();
    return decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string ToGbk(const QString& text) {
    auto encoder = MakeEncoder();
    QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string GbkToUtf8(std::string_view gbk) {
    QByteArray bytes = FromGbk(gbk).toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string Utf8ToGbk(std::string_view utf8) {
    return ToGbk(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace platform
