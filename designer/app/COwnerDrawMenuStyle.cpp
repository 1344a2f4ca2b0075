/*
 * Measures and paints drop-down menu items itself and leaves other controls to the base style. A
 * menu asks sizeFromContents for the size of its items, and drawControl later paints into the
 * rectangles laid out from those sizes, so both must allow the same room for the picture, the
 * margins and the sub-menu arrow. An ordinary row is painted in layers: background, picture or
 * tick, then caption and key text. Caption and key text arrive as one string, split at the first
 * tab.
 */
#include "COwnerDrawMenuStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionMenuItem>

namespace {

const QColor kShadow(127, 127, 127);
// The caption area starts this far right of the picture column's picture,
// and is shrunk by the margin on every side; key texts end before the key margin.
constexpr int kTextIndent = 6;
constexpr int kTextMargin = 2;
constexpr int kKeyMargin = 4;
const QColor kSeparatorDark(64, 0, 128);

// Light on the top and left edges, dark on the bottom and right.
void Draw3dRect(QPainter* a_Painter, const QRect& a_Rect, const QColor& a_TopLeft, const QColor& a_BottomRight)
{
    const QRect& r = a_Rect;
    a_Painter->setPen(a_TopLeft);
    a_Painter->drawLine(r.topLeft(), r.topRight());
    a_Painter->drawLine(r.topLeft(), r.bottomLeft());
    // The second colour goes last, so it also takes the bottom left and top right corners. QRect
    // corners are inclusive, so the frame stays inside the rectangle.
    a_Painter->setPen(a_BottomRight);
    a_Painter->drawLine(r.bottomLeft(), r.bottomRight());
    a_Painter->drawLine(r.topRight(), r.bottomRight());
}

// The picture blended half and half with a_Colour where it is not transparent.
QPixmap Blended(const QPixmap& a_Picture, const QColor& a_Colour)
{
    // Painting on a copy leaves the caller's pixmap as it was.
    QPixmap blended = a_Picture;
    QPainter painter(&blended);
    // SourceAtop keeps the picture's own alpha, so transparent dots stay transparent; at opacity
    // 0.5 a black dot under a white fill turns mid grey.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setOpacity(0.5);
    painter.fillRect(blended.rect(), a_Colour);
    return blended;
}

// The caption before the tab and the key text after it.
QString CaptionPart(const QString& a_Text)
{
    return a_Text.section(QLatin1Char('\t'), 0, 0);
}

// Everything after the first tab, or empty when there is none; DrawText then draws nothing.
QString KeyPart(const QString& a_Text)
{
    return a_Text.section(QLatin1Char('\t'), 1);
}

} // namespace

COwnerDrawMenuStyle::COwnerDrawMenuStyle(QSize a_ImageSize) : m_ImageSize(a_ImageSize)
{
}

QSize COwnerDrawMenuStyle::sizeFromContents(ContentsType a_Type, const QStyleOption* a_Option, const QSize& a_Size,
                                            const QWidget* a_Widget) const
{
    // The cast gives null for a null option or one of another type, and the call then goes to the
    // base style.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(a_Option);
    if (a_Type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(a_Type, a_Option, a_Size, a_Widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(a_Size.width(), kSeparatorHeight);
    // The picture column, the caption and the caption area's margins; the
    // menu adds the widest key text after this, and the blanks keep the key
    // text apart from the caption, as the caption's own blanks do.
    const QFontMetrics metrics(item->font);
    // With a 16 by 15 picture the fixed part is 16 + 6 + 4 + 4 = 30 dots, and the row is 15 + 4 =
    // 19 high. Ampersands mark mnemonics and are not drawn, so they are not measured.
    int width = m_ImageSize.width() + kTextIndent + kTextMargin * 2 + kKeyMargin
                + metrics.horizontalAdvance(CaptionPart(item->text).remove(QLatin1Char('&')));
    if (item->text.contains(QLatin1Char('\t')))
        width += metrics.horizontalAdvance(QStringLiteral("    "));
    // Room for the arrow that drawControl puts at the right edge; DrawCaption takes the same width
    // off its area.
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        width += m_ImageSize.width();
    return QSize(width, m_ImageSize.height() + 4);
}

void COwnerDrawMenuStyle::drawControl(ControlElement a_Element, const QStyleOption* a_Option, QPainter* a_Painter,
                                      const QWidget* a_Widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(a_Option);
    if (a_Element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(a_Element, a_Option, a_Painter, a_Widget);
        return;
    }
    // The menu paints its items with one painter, so the pens and fonts set here must not reach
    // the next row.
    a_Painter->save();
    // A selected row keeps the plain window colour; only the frames and the caption's pen mark the
    // selection.
    a_Painter->fillRect(item->rect, item->palette.color(QPalette::Window));
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        DrawSeparator(a_Painter, item->rect);
    } else {
        const bool selected = item->state & State_Selected;
        const bool greyed = !(item->state & State_Enabled);
        DrawIconColumn(a_Painter, *item, selected, greyed);
        DrawCaption(a_Painter, *item, selected, greyed);
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            // The option is const, so a copy carries the arrow's rectangle. Going through proxy()
            // lets a style wrapped around this one draw the arrow its own way.
            QStyleOptionMenuItem arrow = *item;
            arrow.rect = QRect(item->rect.right() - m_ImageSize.width(), item->rect.top(), m_ImageSize.width(),
                               item->rect.height());
            proxy()->drawPrimitive(PE_IndicatorArrowRight, &arrow, a_Painter, a_Widget);
        }
    }
    a_Painter->restore();
}

void COwnerDrawMenuStyle::DrawSeparator(QPainter* a_Painter, const QRect& a_Rect) const
{
    // In a row 10 high the line covers dots 5 and 6 from the top. At two dots high the frame
    // collapses to a dark line over a white one.
    const QRect line(a_Rect.left() + 2, a_Rect.top() + a_Rect.height() / 2, a_Rect.width() - 4, 2);
    Draw3dRect(a_Painter, line, kSeparatorDark, Qt::white);
}

void COwnerDrawMenuStyle::DrawIconColumn(QPainter* a_Painter, const QStyleOptionMenuItem& a_Item, bool a_Selected,
                                         bool a_Greyed) const
{
    // Leaves two dots around the picture for the frame: 20 by 19 for a 16 by 15 picture.
    const QRect column(a_Item.rect.topLeft(), m_ImageSize + QSize(4, 4));
    const bool ticked = a_Item.checkType != QStyleOptionMenuItem::NotCheckable && a_Item.checked;
    // The tick takes the picture's place, so a checked item does not show its icon.
    if (ticked) {
        const QString tick(QChar(0x221A));
        if (a_Greyed) {
            DrawEmbossed(a_Painter, column, tick, Qt::AlignCenter);
            return;
        }
        if (a_Selected)
            Draw3dRect(a_Painter, column, Qt::white, kShadow);
        a_Painter->setPen(a_Item.palette.color(QPalette::WindowText));
        DrawText(a_Painter, column.adjusted(2, 2, -2, -2), tick, Qt::AlignCenter);
        return;
    }
    if (a_Item.icon.isNull())
        return;
    // A greyed item gets no frame here, while DrawCaption frames a selected caption even when it
    // is greyed.
    if (a_Selected && !a_Greyed)
        Draw3dRect(a_Painter, column, Qt::white, kShadow);
    // The icon's normal picture: the greyed form is this system's own blend.
    QPixmap picture = a_Item.icon.pixmap(m_ImageSize);
    if (a_Greyed)
        picture = Blended(picture, a_Item.palette.color(QPalette::Highlight));
    a_Painter->drawPixmap(column.topLeft() + QPoint(2, 2), picture);
}

void COwnerDrawMenuStyle::DrawCaption(QPainter* a_Painter, const QStyleOptionMenuItem& a_Item, bool a_Selected,
                                      bool a_Greyed) const
{
    QRect area = a_Item.rect;
    // With a 16 dot picture the area starts at 16 + 6 + 2 = 24 dots from the row's left, clear of
    // the picture column, which covers dots 0 to 19.
    area.setLeft(a_Item.rect.left() + m_ImageSize.width() + kTextIndent);
    area.adjust(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    if (a_Item.menuItemType == QStyleOptionMenuItem::SubMenu)
        area.setRight(area.right() - m_ImageSize.width());
    if (a_Selected)
        Draw3dRect(a_Painter, area, kShadow, Qt::white);
    a_Painter->setFont(a_Item.font);
    const QString caption = CaptionPart(a_Item.text);
    const QString keys = KeyPart(a_Item.text);
    const QRect keyArea = area.adjusted(0, 0, -kKeyMargin, 0);
    if (a_Greyed) {
        DrawEmbossed(a_Painter, area, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic);
        // Without the mnemonic flag an ampersand in the key text is drawn as it stands.
        DrawEmbossed(a_Painter, keyArea, keys, Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    // Draw3dRect leaves its own colour in the painter, so the text pen is set after the frame.
    a_Painter->setPen(a_Item.palette.color(a_Selected ? QPalette::ButtonText : QPalette::WindowText));
    DrawText(a_Painter, area, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic);
    DrawText(a_Painter, keyArea, keys, Qt::AlignRight | Qt::AlignTop);
}

void COwnerDrawMenuStyle::DrawEmbossed(QPainter* a_Painter, const QRect& a_Rect, const QString& a_Text, int a_Flags)
{
    a_Painter->setPen(Qt::white);
    DrawText(a_Painter, a_Rect.translated(1, 1), a_Text, a_Flags);
    a_Painter->setPen(kShadow);
    DrawText(a_Painter, a_Rect, a_Text, a_Flags);
}

void COwnerDrawMenuStyle::DrawText(QPainter* a_Painter, const QRect& a_Rect, const QString& a_Text, int a_Flags)
{
    if (!a_Text.isEmpty())
        a_Painter->drawText(a_Rect, a_Flags | Qt::TextSingleLine, a_Text);
}
