#pragma once
// Where a label or a caption breaks its text into rows, and how far apart the rows stand. The
// form's texts count on Windows' rule with its Song-style font, where a Latin character or blank is
// half as wide as a CJK character: a line breaks at a blank that no longer fits (that one blank is
// dropped, further blanks stay and may fill rows of their own) or before a word that no longer
// fits; CJK characters break anywhere. So "物品ID        数量" in 40 pixels puts each word on every
// second row.
#include <QString>
#include <QStringList>

namespace platform::gui {

// The rows of one paragraph (a text without line breaks) in a label width pixels wide, for a
// font pixelHeight pixels high.
QStringList WrapLikeWindows(const QString& paragraph, int width, int pixelHeight);

// The rows of a whole text, a paragraph per "\n": each paragraph wrapped, or kept on one row.
QStringList TextRows(const QString& text, bool wraps, int width, int pixelHeight);

// The rows of a wrapped text in a unit maxRows rows high; when text is left over, the last row
// that fits ends in "…", shortened as far as needed.
QStringList FittedRows(const QString& text, int width, int maxRows, int pixelHeight);

// How far apart the rows of a unit height pixels high stand. Windows puts them one pixel height
// apart, which the form's tight units are laid out for (each word of "物品ID        数量" beside
// its box); a unit with room to spare spreads its rows up to the font's line spacing, so that
// they stay apart with a font whose characters fill the whole pixel height.
int RowPitch(int rowCount, int height, int pixelHeight, int lineSpacing);

}  // namespace platform::gui
