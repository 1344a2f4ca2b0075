#pragma once

#include <QColor>
#include <QProxyStyle>

class QStyleOptionMenuItem;

// Measures and draws the items of the designer's drop-down menus: a picture
// column as wide as a toolbar picture, the caption beside it; a selected item
// gets a raised frame around its picture and a sunken one around its caption;
// a greyed item's picture is blended with the selection colour and its caption
// embossed; a separator is a two-colour line.
class COwnerDrawMenuStyle : public QProxyStyle
{
public:
    // a_ImageSize: the size of one menu picture.
    explicit COwnerDrawMenuStyle(QSize a_ImageSize);

    static constexpr int kSeparatorHeight = 10;

    QSize sizeFromContents(ContentsType a_Type, const QStyleOption* a_Option, const QSize& a_Size,
                           const QWidget* a_Widget) const override;
    void drawControl(ControlElement a_Element, const QStyleOption* a_Option, QPainter* a_Painter,
                     const QWidget* a_Widget) const override;

private:
    void DrawSeparator(QPainter* a_Painter, const QRect& a_Rect) const;
    void DrawIconColumn(QPainter* a_Painter, const QStyleOptionMenuItem& a_Item, bool a_Selected,
                        bool a_Greyed) const;
    void DrawCaption(QPainter* a_Painter, const QStyleOptionMenuItem& a_Item, bool a_Selected, bool a_Greyed) const;
    // The text in white one dot right and down, then in grey over it.
    static void DrawEmbossed(QPainter* a_Painter, const QRect& a_Rect, const QString& a_Text, int a_Flags);
    static void DrawText(QPainter* a_Painter, const QRect& a_Rect, const QString& a_Text, int a_Flags);

    QSize m_ImageSize;
};
