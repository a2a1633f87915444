/*
 * Converts between automation Values and the QVariants of Qt SQL in both directions.
 * ValueOfVariant chooses a Value kind from the variant's meta type, and VariantOfValue chooses a
 * QVariant from the Value's kind. Dates pass through automation::DateTime on both sides, and texts
 * pass through the GBK helpers.
 */
#include "platform/ado/variant_values.h"

#include <QDateTime>

#include "platform/ado/members.h"
#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

// All seven fields are copied, milliseconds included, so a QDateTime keeps its full precision in
// the DateTime.
automation::DateTime DateOf(const QDateTime& moment) {
    QDate date = moment.date();
    QTime time = moment.time();
    return {date.year(),   date.month(),  date.day(), time.hour(),
            time.minute(), time.second(), time.msec()};
}

}  // namespace

automation::Value ValueOfVariant(const QVariant& variant) {
    // Null is tested before the type, so a NULL integer column gives Null rather than 0.
    if (variant.isNull()) {
        return Value::Null();
    }
    switch (variant.metaType().id()) {
        case QMetaType::Bool:
            return variant.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            // Each of these types fits in a signed 64-bit integer, so toLongLong loses nothing.
            return std::int64_t{variant.toLongLong()};
        // Unsigned 64-bit values can exceed the int64 range, so they become doubles. Above 2^53
        // they are rounded, so 2^53+1 arrives as 2^53.
        case QMetaType::ULongLong:
            return variant.toDouble();
        case QMetaType::Double:
        case QMetaType::Float:
            return variant.toDouble();
        // Byte arrays are taken byte for byte, with no GBK conversion. The explicit size keeps any
        // embedded zero bytes.
        case QMetaType::QByteArray: {
            QByteArray bytes = variant.toByteArray();
            return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
        }
        case QMetaType::QDate:
            // A date without a time gets midnight.
            return DateOf(QDateTime(variant.toDate(), QTime(0, 0)));
        case QMetaType::QDateTime:
            return DateOf(variant.toDateTime());
        case QMetaType::QTime:
            // A time without a date is put on 1899-12-30, day 0 of automation dates, so NumberOf
            // yields only the fraction of the day (06:00 gives 0.25).
            return DateOf(QDateTime(QDate(1899, 12, 30), variant.toTime()));
        default:
            // Every other type goes through its text form and is converted to GBK.
            return ToGbk(variant.toString());
    }
}

QVariant VariantOfValue(const automation::Value& value) {
    using automation::ValueKind;
    switch (value.kind()) {
        case ValueKind::Bool:
            return value.AsBool();
        case ValueKind::Integer:
            return qlonglong{value.AsInteger()};
        case ValueKind::Number:
            return value.AsNumber();
        case ValueKind::Text:
            return FromGbk(value.AsText());
        case ValueKind::Date: {
            const auto& d = value.AsDate();
            return QDateTime(QDate(d.year, d.month, d.day),
                             QTime(d.hour, d.minute, d.second, d.millisecond));
        }
        case ValueKind::Object:
            // An object has no SQL form, so it is thrown as a CallError instead of being bound.
            throw CallError("Type mismatch: an object cannot be a statement value.");
        // These fall through to the default QVariant, which binds as SQL NULL.
        case ValueKind::Empty:
        case ValueKind::Null:
            break;
    }
    return QVariant();
}

}  // namespace platform::ado
