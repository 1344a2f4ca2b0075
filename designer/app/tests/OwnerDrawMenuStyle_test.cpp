// How the designer's menu items are measured and drawn: picture column,
// frames of a selected item, the greyed item's blended picture and embossed
// caption, the two-colour separator.
#include "COwnerDrawMenuStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionMenuItem>

#include <set>

namespace {

// A colour without its alpha, as the pixels are compared.
constexpr QRgb Rgb3(int a_Red, int a_Green, int a_Blue)
{
    return qRgb(a_Red, a_Green, a_Blue) & 0xFFFFFF;
}

const QSize kImage(18, 16);
const QColor kMenu(240, 240, 240);
const QColor kHighlight(0, 0, 255);
const QRgb kShadow = Rgb3(127, 127, 127);
const QRgb kWhite = Rgb3(255, 255, 255);

QIcon RedIcon()
{
    QPixmap picture(kImage);
    picture.fill(Qt::red);
    return QIcon(picture);
}

QStyleOptionMenuItem Item(const QString& a_Text, bool a_Selected, bool a_Enabled, bool a_WithIcon)
{
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = a_Text;
    item.rect = QRect(0, 0, 200, kImage.height() + 4);
    item.font = QApplication::font();
    item.palette.setColor(QPalette::Window, kMenu);
    item.palette.setColor(QPalette::WindowText, Qt::black);
    item.palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    item.palette.setColor(QPalette::Highlight, kHighlight);
    item.state = QStyle::State_None;
    if (a_Selected)
        item.state |= QStyle::State_Selected;
    if (a_Enabled)
        item.state |= QStyle::State_Enabled;
    if (a_WithIcon)
        item.icon = RedIcon();
    return item;
}

QImage Draw(const COwnerDrawMenuStyle& a_Style, const QStyleOptionMenuItem& a_Item)
{
    QImage image(a_Item.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    a_Style.drawControl(QStyle::CE_MenuItem, &a_Item, &painter, nullptr);
    return image;
}

// The colours found inside a rectangle of the image.
std::set<QRgb> ColoursIn(const QImage& a_Image, const QRect& a_Rect)
{
    std::set<QRgb> colours;
    for (int y = a_Rect.top(); y <= a_Rect.bottom(); ++y)
        for (int x = a_Rect.left(); x <= a_Rect.right(); ++x)
            colours.insert(a_Image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

QRgb Rgb(const QColor& a_Colour)
{
    return a_Colour.rgb() & 0xFFFFFF;
}

} // namespace

TEST(OwnerDrawMenuStyle, ItemsAreAsHighAsAPictureAndSeparatorsTenDots)
{
    COwnerDrawMenuStyle style(kImage);
    QStyleOptionMenuItem separator = Item(QString(), false, true, false);
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &separator, QSize(50, 13), nullptr).height(), 10);

    const QStyleOptionMenuItem item = Item(QStringLiteral("新建工程(&N)\tCtrl+N"), false, true, true);
    const QSize size = style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(50, 13), nullptr);
    EXPECT_EQ(size.height(), kImage.height() + 4);
    const QFontMetrics metrics(item.font);
    EXPECT_GE(size.width(), kImage.width() + 4 + metrics.horizontalAdvance(QStringLiteral("新建工程(N)")))
        << "the key text comes on top of this";
}

TEST(OwnerDrawMenuStyle, SelectedGreyedAndPlainItemsAndTheSeparator)
{
    COwnerDrawMenuStyle style(kImage);
    const QRect column(0, 0, kImage.width() + 4, kImage.height() + 4);
    const QRect text(kImage.width() + 6 + 2, 2, 200 - (kImage.width() + 6 + 2) - 2, kImage.height());
    const QPoint inPicture(2 + 8, 2 + 8);

    // Selected with a picture: raised frame round the picture, sunken frame
    // round the caption, the picture as it is.
    const QImage selected = Draw(style, Item(QStringLiteral("打开工程(&O)..."), true, true, true));
    EXPECT_EQ(selected.pixel(column.topLeft()) & 0xFFFFFF, kWhite);
    EXPECT_EQ(selected.pixel(column.bottomRight()) & 0xFFFFFF, kShadow);
    EXPECT_EQ(selected.pixel(text.topLeft()) & 0xFFFFFF, kShadow);
    EXPECT_EQ(selected.pixel(text.bottomRight()) & 0xFFFFFF, kWhite);
    EXPECT_EQ(selected.pixel(inPicture) & 0xFFFFFF, Rgb3(255, 0, 0));
    EXPECT_TRUE(ColoursIn(selected, text.adjusted(1, 1, -1, -1)).count(Rgb3(0, 0, 128))) << "selected text colour";

    // Greyed and selected: no raised frame round the picture, which is half
    // the selection colour; the caption, in its sunken frame, is embossed
    // (white and grey, no text colour).
    const QImage greyed = Draw(style, Item(QStringLiteral("保存工程(&S)\tCtrl+S"), true, false, true));
    EXPECT_EQ(greyed.pixel(column.topLeft()) & 0xFFFFFF, Rgb(kMenu));
    EXPECT_EQ(greyed.pixel(text.topLeft()) & 0xFFFFFF, kShadow);
    const QColor blended(greyed.pixel(inPicture));
    EXPECT_NEAR(blended.red(), 128, 2);
    EXPECT_EQ(blended.green(), 0);
    EXPECT_NEAR(blended.blue(), 128, 2);
    const std::set<QRgb> greyedText = ColoursIn(greyed, text.adjusted(1, 1, -1, -1));
    EXPECT_TRUE(greyedText.count(kWhite));
    EXPECT_TRUE(greyedText.count(kShadow));
    EXPECT_FALSE(greyedText.count(Rgb3(0, 0, 0)));

    // Plain, without a picture: menu colour round an ink caption.
    const QImage plain = Draw(style, Item(QStringLiteral("最近文件"), false, true, false));
    EXPECT_EQ(ColoursIn(plain, column), std::set<QRgb>{Rgb(kMenu)});
    EXPECT_EQ(plain.pixel(text.topLeft()) & 0xFFFFFF, Rgb(kMenu));
    EXPECT_TRUE(ColoursIn(plain, text).count(Rgb3(0, 0, 0)));

    // Separator: a dark line over a white one across the middle, 2 dots in.
    QStyleOptionMenuItem separatorItem = Item(QString(), false, true, false);
    separatorItem.menuItemType = QStyleOptionMenuItem::Separator;
    separatorItem.rect = QRect(0, 0, 100, 10);
    const QImage separator = Draw(style, separatorItem);
    EXPECT_EQ(separator.pixel(50, 5) & 0xFFFFFF, Rgb3(64, 0, 128));
    EXPECT_EQ(separator.pixel(50, 6) & 0xFFFFFF, kWhite);
    EXPECT_EQ(separator.pixel(1, 5) & 0xFFFFFF, Rgb(kMenu));
    EXPECT_EQ(separator.pixel(98, 5) & 0xFFFFFF, Rgb(kMenu));
    EXPECT_EQ(separator.pixel(50, 2) & 0xFFFFFF, Rgb(kMenu));
}
