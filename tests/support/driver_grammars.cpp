/*
 * Splits a connection string into keyword and value pairs as each of two ODBC drivers would read
 * it. Both functions return every pair in text order, duplicate keywords included, so which pair
 * wins is left to the caller.
 */
#include "support/driver_grammars.h"

namespace testing_support {

DriverPairs FreeTdsPairs(const QString& text) {
    DriverPairs pairs;
    const qsizetype end = text.size();
    for (qsizetype at = 0; at < end && text[at] != QChar(0);) {
        while (at < end && text[at] == u';') {
            ++at;
        }
        const qsizetype equals = text.indexOf(u'=', at);
        if (equals < 0) {
            break;
        }
        while (at < equals && text[at] == u' ') {
            ++at;
        }
        QString key = text.mid(at, equals - at);
        at = equals + 1;
        qsizetype valueEnd = -1;
        if (at < end && text[at] == u'{') {
            ++at;
            // The value ends only at a } directly followed by ;. In a={x}y};b=1 the first } is
            // followed by y, so the search goes on and the value is x}y. A } that is the last
            // character does not end the value either, so the value then runs to the end.
            for (valueEnd = text.indexOf(u'}', at); valueEnd >= 0;
                 valueEnd = text.indexOf(u'}', valueEnd + 1)) {
                if (valueEnd + 1 != end && text[valueEnd + 1] == u';') {
                    break;
                }
            }
        } else {
            valueEnd = text.indexOf(u';', at);
        }
        if (valueEnd < 0) {
            valueEnd = end;
        }
        // The value is kept as C text: a zero character ends it.
        QString value = text.mid(at, valueEnd - at);
        pairs.emplace_back(key, value.left(value.indexOf(QChar(0))));
        at = valueEnd;
        if (at >= end) {
            break;
        }
        if (text[at] == u'}') {
            ++at;
        }
        ++at;
    }
    return pairs;
}

DriverPairs SqlitePairs(const QString& text) {
    DriverPairs pairs;
    // With no zero character, indexOf gives -1, and left(-1) keeps the whole string.
    const QString cText = text.left(text.indexOf(QChar(0)));
    for (qsizetype at = 0; at < cText.size();) {
        while (at < cText.size() && cText[at] == u';') {
            ++at;
        }
        const qsizetype equals = cText.indexOf(u'=', at);
        if (equals < 0) {
            break;
        }
        qsizetype valueEnd = cText.indexOf(u';', equals + 1);
        if (valueEnd < 0) {
            valueEnd = cText.size();
        }
        pairs.emplace_back(cText.mid(at, equals - at),
                           cText.mid(equals + 1, valueEnd - equals - 1));
        at = valueEnd;
    }
    return pairs;
}

}  // namespace testing_support
