/*
 * Lays out text the way Windows does with a Song-style font: characters below 0x80 count half the
 * pixel height in width, all others the whole pixel height. WrapLikeWindows breaks one paragraph
 * into rows. TextRows applies it to each line of a text, FittedRows cuts the rows to a limit with
 * an ellipsis, and RowPitch chooses the spacing.
 */
#include "platform/gui/label_rows.h"

#include <algorithm>

namespace platform::gui {
namespace {

bool IsHalfWidth(QChar character) {
    return character.unicode() < 0x80;
}

// A word: a run of half-width characters other than the blank, or one full-width character.
qsizetype WordEnd(const QString& text, qsizetype start) {
    if (!IsHalfWidth(text[start])) {
        return start + 1;
    }
    qsizetype end = start;
    while (end < text.size() && IsHalfWidth(text[end]) && text[end] != QLatin1Char(' ')) {
        ++end;
    }
    return end;
}

}  // namespace

QStringList WrapLikeWindows(const QString& paragraph, int width, int pixelHeight) {
    const int half = pixelHeight / 2;
    QStringList rows;
    QString row;
    int rowWidth = 0;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        if (paragraph[at] == QLatin1Char(' ')) {
            // A blank that fits stays in the row; a blank that does not fit ends the row and is
            // itself dropped.
            if (rowWidth + half <= width) {
                row += paragraph[at];
                rowWidth += half;
            } else {
                rows << row;
                row.clear();
                rowWidth = 0;
            }
            ++at;
            continue;
        }
        const qsizetype end = WordEnd(paragraph, at);
        int wordWidth = 0;
        for (qsizetype i = at; i < end; ++i) {
            wordWidth += IsHalfWidth(paragraph[i]) ? half : pixelHeight;
        }
        // A word too wide for any row still goes onto an empty row; otherwise the row closes and
        // the word is tried again on a new row. For example, with pixel height 12, "物", "品" and
        // "ID" take 12 + 12 + 12 = 36 of 40 pixels.
        if (rowWidth > 0 && rowWidth + wordWidth > width) {
            rows << row;
            row.clear();
            rowWidth = 0;
            continue;
        }
        row += paragraph.mid(at, end - at);
        rowWidth += wordWidth;
        at = end;
    }
    // The last row is always added, so an empty paragraph yields one empty row.
    rows << row;
    return rows;
}

QStringList TextRows(const QString& text, bool wraps, int width, int pixelHeight) {
    QStringList rows;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        rows << (wraps ? WrapLikeWindows(paragraph, width, pixelHeight) : QStringList{paragraph});
    }
    return rows;
}

QStringList FittedRows(const QString& text, int width, int maxRows, int pixelHeight) {
    QStringList rows = TextRows(text, true, width, pixelHeight);
    // A limit below one leaves every row in place.
    if (rows.size() <= maxRows || maxRows < 1) {
        return rows;
    }
    rows = rows.first(maxRows);
    const QString ellipsis(QChar(0x2026));
    QString& last = rows.back();
    // Characters are removed until the last row plus "…" fits on one row; a row emptied this way
    // gets the ellipsis alone.
    while (!last.isEmpty() && WrapLikeWindows(last + ellipsis, width, pixelHeight).size() > 1) {
        last.chop(1);
    }
    last += ellipsis;
    return rows;
}

int RowPitch(int rowCount, int height, int pixelHeight, int lineSpacing) {
    const int room = rowCount > 0 ? height / rowCount : height;
    // The pitch lies between the pixel height and the larger of that and the line spacing. For
    // example, 2 rows in 40 pixels with pixel height 12 and spacing 16 give 20, clamped to 16.
    return std::clamp(room, pixelHeight, std::max(pixelHeight, lineSpacing));
}

}  // namespace platform::gui
