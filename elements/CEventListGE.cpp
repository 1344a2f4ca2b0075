/*
 * Stores, previews and compiles a list of event rows. The format settings are kept, saved and
 * copied as raw numbers, and both the preview and the record read date order, separator and time
 * format through getters that replace values outside their tables, so the two agree even for a
 * damaged file. Drawing goes from Draw through RenderRows, which builds, pads and renders one
 * sample row after another. Compile packs the same settings into flag bytes behind the common
 * record head.
 */
#include "CEventListGE.h"

#include "ByteBuffer.h"
#include "CArchive.h"
#include "CEventDefine.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ColorRef.h"
#include "ElementRecordHead.h"
#include "SideHandles.h"
#include "StringTable.h"

#include <QPainter>

IMPLEMENT_SERIAL(CEventListGE, CGraphElement, 0)

namespace {

constexpr DWORD kVersion = 1;
constexpr char16_t kSeparators[] = {u'.', u'/', u'-'};
constexpr quint32 kDefaultSeparator = 2;
constexpr quint32 kDateOrderCount = 4;
constexpr quint32 kTimeFormatCount = 2;
constexpr quint8 kRecordUnits = 2;

enum : quint8 {
    FlagNumber = 0x01,
    FlagSeconds = 0x10,
    FlagMinutes = 0x20,
    FlagFourDigitYear = 0x01,
    FlagSuppressZeros = 0x02,
};

// How many whole rows fit; none for a font that measures 0.
int RowsThatFit(int a_Height, int a_RowHeight)
{
    // A height of 100 with rows of 16 gives 6 rows; the 4 dots left at the bottom keep the
    // background.
    return a_RowHeight > 0 ? a_Height / a_RowHeight : 0;
}

// The row text padded at its end with "#" as often as its width fits into
// the width left over; no padding for a font that measures 0.
QString PaddedRow(const ElementTextFont& a_Font, const QString& a_Row, int a_Width)
{
    const int hashWidth = a_Font.TextWidth(QStringLiteral("#"));
    const int left = a_Width - a_Font.TextWidth(a_Row);
    if (hashWidth <= 0 || left <= 0)
        return a_Row;
    // With 100 dots left and a "#" 8 dots wide, 12 are added and the last 4 dots stay blank.
    return a_Row + QString(left / hashWidth, u'#');
}

} // namespace

CEventListGE::CEventListGE()
{
    m_Type = ElementEventList;
    m_Left = 0;
    m_Top = 0;
    m_Width = g_ScreenWidth;
    m_Height = g_ScreenHeight;
}

quint32 CEventListGE::GetDateOrder() const
{
    return m_DateOrder < kDateOrderCount ? m_DateOrder : quint32(YearMonthDay);
}

QChar CEventListGE::GetDateSeparator() const
{
    // The bound comes from the table itself, so adding a separator there also makes its index
    // valid here.
    return QChar(kSeparators[m_DateSeparator < std::size(kSeparators) ? m_DateSeparator : kDefaultSeparator]);
}

quint32 CEventListGE::GetTimeFormat() const
{
    return m_TimeFormat < kTimeFormatCount ? m_TimeFormat : quint32(HoursMinutes);
}

void CEventListGE::Serialize(CArchive& ar)
{
    CGraphElement::Serialize(ar);
    if (ar.IsStoring()) {
        // The fields carry no names in the archive, so this order must match the reading branch
        // below exactly.
        ar << kVersion << m_ShowNumber << m_ShowDate << m_DateOrder << m_DateSeparator << m_FourDigitYear
           << m_SuppressZeros << m_ShowTime << m_TimeFormat;
    } else {
        DWORD version = 0;
        // The version has to be read even though no field depends on it, or each following field
        // would take its neighbour's value.
        ar >> version >> m_ShowNumber >> m_ShowDate >> m_DateOrder >> m_DateSeparator >> m_FourDigitYear
            >> m_SuppressZeros >> m_ShowTime >> m_TimeFormat;
    }
}

CGraphElement* CEventListGE::Clone() const
{
    auto* copy = new CEventListGE;
    copy->CopyFrom(*this);
    return copy;
}

void CEventListGE::CopyFrom(const CGraphElement& a_Source)
{
    CGraphElement::CopyFrom(a_Source);
    // For a source of another element class only the base part is copied and the list settings
    // stay as they are.
    const auto* list = dynamic_cast<const CEventListGE*>(&a_Source);
    if (!list)
        return;
    m_ShowNumber = list->m_ShowNumber;
    m_ShowDate = list->m_ShowDate;
    m_DateOrder = list->m_DateOrder;
    m_DateSeparator = list->m_DateSeparator;
    m_FourDigitYear = list->m_FourDigitYear;
    m_SuppressZeros = list->m_SuppressZeros;
    m_ShowTime = list->m_ShowTime;
    m_TimeFormat = list->m_TimeFormat;
}

QString CEventListGE::DateText(const QDate& a_Date) const
{
    const QChar s = GetDateSeparator();
    const int year = m_FourDigitYear ? a_Date.year() : a_Date.year() % 100;
    // Width 2 pads with zeros and width 0 does not: 7 March 2024 with four-digit year, "-" and
    // year first reads 2024-03-07, or 2024-3-7 with zeros suppressed.
    const int digits = m_SuppressZeros ? 0 : 2;
    const QString day = QStringLiteral("%1").arg(a_Date.day(), digits, 10, QLatin1Char('0'));
    const QString month = QStringLiteral("%1").arg(a_Date.month(), digits, 10, QLatin1Char('0'));
    const QString y = QString::number(year);
    switch (GetDateOrder()) {
    case DayMonthYear: return day + s + month + s + y;
    case MonthDayYear: return month + s + day + s + y;
    case MonthDay: return month + s + day;
    default: return y + s + month + s + day;
    }
}

QString CEventListGE::TimeText(const QTime& a_Time) const
{
    return a_Time.toString(GetTimeFormat() == HoursMinutes ? QStringLiteral("hh:mm") : QStringLiteral("hh:mm:ss"));
}

QString CEventListGE::BuildSampleRow(int a_Number, bool a_WithMessage, const QDateTime& a_Now) const
{
    QString row;
    // Each shown column brings its own trailing space, so hiding one leaves no gap. A row without
    // message therefore ends in a space, which counts towards the width that PaddedRow measures.
    if (m_ShowNumber)
        row += QString::number(a_Number) + u' ';
    if (m_ShowDate)
        row += DateText(a_Now.date()) + u' ';
    if (m_ShowTime)
        row += TimeText(a_Now.time()) + u' ';
    if (a_WithMessage)
        row += ResString(IDS_ALARM_CONTENT);
    return row;
}

QImage CEventListGE::RenderRows(const CEventDefine& a_Events, const QDateTime& a_Now) const
{
    QImage dots(QSize(m_Width, m_Height), QImage::Format_RGB32);
    dots.fill(RgbFromColorRef(kLcdBackgroundColorRef));
    const int height = a_Events.GetPixelSize();
    // Font size index 0 selects the built-in font, which is fixed at 8 dots whatever GetPixelSize
    // returns.
    const bool builtin = a_Events.m_FontSizeIndex == 0;
    const ElementTextFont font{a_Events.m_FontName, builtin ? 8 : height, builtin};
    const int rowHeight = font.pixelHeight;
    QPainter painter(&dots);
    // Rows count from 1 because n is also the number shown; row 3 with 16-dot rows starts at 32.
    for (int n = 1; n <= RowsThatFit(m_Height, rowHeight); ++n) {
        // The 8-dot font has no Chinese glyphs: its rows carry no message.
        const QString row = PaddedRow(font, BuildSampleRow(n, !builtin, a_Now), m_Width);
        painter.drawImage(QPoint(0, (n - 1) * rowHeight), font.Render(QSize(m_Width, rowHeight), 0, row, false));
    }
    return dots;
}

int CEventListGE::HitTestHandle(const QPoint& a_Point)
{
    // The hit is kept so that GetActiveHandle can report it after the mouse test.
    m_ActiveHandle = HitTestSideHandle(*this, a_Point);
    return m_ActiveHandle;
}

void CEventListGE::ResizeByHandle(int a_Handle, const QPoint& a_Offset)
{
    ResizeBySideHandle(*this, a_Handle, a_Offset, kMinWidth, kMinHeight);
}

void CEventListGE::Draw(QPainter& a_Painter)
{
    // An image without width or height is null and cannot be painted on, so RenderRows is called
    // only for a real area.
    if (m_Width > 0 && m_Height > 0) {
        // Default settings stand in while no project is open; the object must outlive the
        // reference that may be bound to it.
        const CEventDefine defaults;
        const CEventDefine& events = g_CurrentProject ? g_CurrentProject->m_EventDefine : defaults;
        DrawBitmap(a_Painter, RenderRows(events, QDateTime::currentDateTime()));
    }
    if (m_Selected)
        DrawSideHandles(a_Painter, *this);
    CGraphElement::Draw(a_Painter);
}

// Bit 0 is the number, bits 1 to 3 hold the date order plus one so that 0 means no date, and the
// time format sets 0x10 or 0x20. Number, year-first date and hours with minutes give 0x01 + (3 <<
// 1) + 0x20 = 0x27. The highest order, 3, gives 4 << 1 = 8 and so stays below the time bits.
quint8 CEventListGE::ColumnFlags() const
{
    quint8 flags = m_ShowNumber ? FlagNumber : 0;
    if (m_ShowDate)
        flags |= quint8((GetDateOrder() + 1) << 1);
    if (m_ShowTime)
        flags |= GetTimeFormat() == HoursMinutes ? FlagMinutes : FlagSeconds;
    return flags;
}

quint8 CEventListGE::DateFlags() const
{
    return (m_FourDigitYear ? FlagFourDigitYear : 0) | (m_SuppressZeros ? FlagSuppressZeros : 0);
}

void CEventListGE::Compile(CByteArray& a_Image)
{
    // The list has no address and no text list, hence the empty address set and the zero mask.
    // Eight bytes follow the head, the first of them giving the count of two units.
    AppendElementRecordHead(a_Image, *this, {}, kAddrModeNone, 0);
    AppendU8(a_Image, kRecordUnits);
    AppendU8(a_Image, ColumnFlags());
    AppendU8(a_Image, DateFlags());
    AppendU8(a_Image, 0);
    // One byte is enough because every separator in the table is plain ASCII.
    AppendU8(a_Image, quint8(GetDateSeparator().unicode()));
    AppendZeros(a_Image, 3);
}
