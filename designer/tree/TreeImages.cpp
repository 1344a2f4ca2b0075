/*
 * Cuts the icon strip into the tree's pictures and maps element types to a tag and a picture.
 */
#include "TreeImages.h"

#include "CGraphElement.h"

#include <QBitmap>
#include <QPixmap>

namespace {
#include "../resources/tree_icons.xpm"

struct ElementEntry {
    const char* m_Tag;
    int m_Image;
};

// Indexed by element type, so the order of the rows matters: type 10 gives "EV" and picture 18.
const ElementEntry kElementEntries[ElementTypeCount] = {
    {"LED", 6}, {"FK", 7}, {"ST", 8}, {"DT", 9}, {"REG", 10}, {"BAR", 11},
    {"TRD", 12}, {"PIC", 13}, {"", TreeImageDefaultElement}, {"ASC", 14}, {"EV", 18},
};

} // namespace

const QList<QIcon>& TreeImages()
{
    // Built on the first call, since a QPixmap needs a running GUI application, and then shared.
    static const QList<QIcon> images = [] {
        const QPixmap strip(tree_icons);
        QList<QIcon> icons;
        for (int i = 0; i < TreeImageCount; ++i) {
            // Pictures lie side by side; number 18 starts at x = 288.
            QPixmap picture = strip.copy(i * 16, 0, 16, 16);
            // Light grey pixels become transparent.
            picture.setMask(picture.createMaskFromColor(QColor(192, 192, 192)));
            icons.append(QIcon(picture));
        }
        return icons;
    }();
    return images;
}

QString ElementTreeTag(quint32 a_Type)
{
    return a_Type < ElementTypeCount ? QString::fromLatin1(kElementEntries[a_Type].m_Tag) : QString();
}

int ElementTreeImage(quint32 a_Type)
{
    return a_Type < ElementTypeCount ? kElementEntries[a_Type].m_Image : int(TreeImageDefaultElement);
}
