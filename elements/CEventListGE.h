#pragma once

#include "CGraphElement.h"
#include "ElementText.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class CEventDefine;

// The event (alarm) list: rows of the panel's recorded events, each with an
// optional running number, date and time, then its message. It has no
// address; the texts and their font are the project's event settings. A new
// list covers the whole panel. Resized with the handles in the middle of its
// sides; at least 4 dots wide and 8 high.
class CEventListGE : public CGraphElement
{
    DECLARE_SERIAL(CEventListGE)

public:
    enum DateOrder : quint32 { DayMonthYear = 0, MonthDayYear = 1, YearMonthDay = 2, MonthDay = 3 };
    enum TimeFormat : quint32 { HoursMinutesSeconds = 0, HoursMinutes = 1 };
    static constexpr int kMinWidth = 4;
    static constexpr int kMinHeight = 8;

    CEventListGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    int HitTestHandle(const QPoint& a_Point) override;
    int GetActiveHandle() const override { return m_ActiveHandle; }
    void ResizeByHandle(int a_Handle, const QPoint& a_Offset) override;

    // Row n as the designer shows it for the time a_Now.
    QString BuildSampleRow(int a_Number, bool a_WithMessage, const QDateTime& a_Now) const;
    // The rows drawn for the event settings a_Events at the time a_Now.
    QImage RenderRows(const CEventDefine& a_Events, const QDateTime& a_Now) const;

    // Stored values outside their tables (a damaged file) count as the default.
    quint32 GetDateOrder() const;
    QChar GetDateSeparator() const;
    quint32 GetTimeFormat() const;

    quint32 m_ShowNumber = 1;
    quint32 m_ShowDate = 0;
    quint32 m_DateOrder = YearMonthDay;
    quint32 m_DateSeparator = 2;
    quint32 m_FourDigitYear = 0;
    quint32 m_SuppressZeros = 0;
    quint32 m_ShowTime = 1;
    quint32 m_TimeFormat = HoursMinutes;

private:
    int m_ActiveHandle = 0;
    QString DateText(const QDate& a_Date) const;
    QString TimeText(const QTime& a_Time) const;
    quint8 ColumnFlags() const;
    quint8 DateFlags() const;
};
