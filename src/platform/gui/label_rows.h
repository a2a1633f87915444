#pragma once
// Where a wrapping label breaks its lines. The form's texts count on Windows' rule with its
// Song-style font, where a Latin character or blank is half as wide as a CJK character: a line
// breaks at a blank that no longer fits (that one blank is dropped, further blanks stay and may
// fill rows of their own) or before a word that no longer fits; CJK characters break anywhere.
// So "物品ID        数量" in 40 pixels puts each word on every second row.
#include <QString>
#include <QStringList>

namespace platform::gui {

// The rows of one paragraph (a text without line breaks) in a label width pixels wide, for a
// font pixelHeight pixels high.
QStringList WrapLikeWindows(const QString& paragraph, int width, int pixelHeight);

}  // namespace platform::gui
