/*
 * Loads the toolbar strips from compiled-in XPM data and cuts a strip into one masked icon per
 * button.
 */
#include "ToolBarPictures.h"

#include <QBitmap>
#include <QColor>

namespace {
#include "../resources/align_toolbar.xpm"
#include "../resources/main_toolbar.xpm"
} // namespace

QPixmap MainToolBarStrip()
{
    return QPixmap(main_toolbar);
}

QPixmap AlignToolBarStrip()
{
    return QPixmap(align_toolbar);
}

QList<QIcon> SplitStrip(const QPixmap& a_Strip, int a_Count)
{
    QList<QIcon> icons;
    if (a_Count <= 0)
        return icons;
    // Whole pixels only: a strip 100 wide cut into 3 gives pictures of 33, and the last column is
    // dropped.
    const int width = a_Strip.width() / a_Count;
    for (int i = 0; i < a_Count; ++i) {
        QPixmap picture = a_Strip.copy(i * width, 0, width, a_Strip.height());
        picture.setMask(picture.createMaskFromColor(QColor(192, 192, 192)));
        icons.append(QIcon(picture));
    }
    return icons;
}
