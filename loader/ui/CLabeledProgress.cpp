/*
 * Draws a bar whose filled width and label both come from Fraction, the position's share of the
 * range. SetPos stores the position and compares the new pixel width with m_DrawnWidth to decide
 * on a repaint, while SetText only schedules one.
 */
#include "CLabeledProgress.h"

#include <QPainter>

#include <algorithm>

QString ProgressLabel(const QString& a_Text, double a_Fraction)
{
    // Truncates rather than rounds: 0.459 gives 45, and 0.009 gives 0, which shows no percentage.
    const int percent = int(a_Fraction * 100);
    if (!a_Text.isEmpty())
        return percent != 0 ? QStringLiteral("%1%2%").arg(a_Text).arg(std::min(percent, 100)) : a_Text;
    if (percent > 0)
        return QStringLiteral("%1%").arg(std::min(percent, 100));
    return {};
}

CLabeledProgress::CLabeledProgress(QWidget* a_Parent)
    : QWidget(a_Parent),
      m_BarColour(palette().color(QPalette::Highlight)),
      m_BackgroundColour(palette().color(QPalette::Base)),
      m_TextOnBackground(palette().color(QPalette::Highlight)),
      m_TextOnBar(palette().color(QPalette::Base))
{
    // Qt no longer clears the widget before painting, so paintEvent must fill the whole rectangle
    // itself, even for an empty range.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CLabeledProgress::sizeHint() const
{
    return {480, fontMetrics().height() + 8};
}

void CLabeledProgress::SetRange(int a_Lower, int a_Upper)
{
    m_Lower = a_Lower;
    m_Upper = a_Upper;
}

int CLabeledProgress::SetPos(int a_Position)
{
    const int previous = m_Position;
    m_Position = a_Position;
    const int width = FilledWidth();
    // At 480 pixels and a range of 0 to 1000, position 2 still gives width 0 and position 3 gives
    // 1, so only the latter repaints.
    if (width != m_DrawnWidth) {
        m_DrawnWidth = width;
        repaint();
    }
    return previous;
}

void CLabeledProgress::StepIt()
{
    SetPos(m_Position + m_Step);
}

void CLabeledProgress::SetText(const QString& a_Text)
{
    if (a_Text == m_Text)
        return;
    m_Text = a_Text;
    update();
}

QString CLabeledProgress::Label() const
{
    return m_Lower < m_Upper && m_ShowText ? ProgressLabel(m_Text, Fraction()) : QString();
}

double CLabeledProgress::Fraction() const
{
    if (m_Lower >= m_Upper)
        return 0;
    return double(m_Position - m_Lower) / double(m_Upper - m_Lower);
}

int CLabeledProgress::FilledWidth() const
{
    // Not limited to the widget: a position outside the range gives a negative or too large width,
    // which paintEvent clamps.
    return int(Fraction() * width());
}

void CLabeledProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, m_BackgroundColour);
    if (m_Lower >= m_Upper)
        return;
    const QRect filled(client.left(), client.top(), std::clamp(FilledWidth(), 0, client.width()), client.height());
    // right() is the last filled column, so a bar 216 wide covers 0 to 215 and the rest starts at
    // 216.
    const QRect rest(filled.right() + 1, client.top(), client.width() - filled.width(), client.height());
    painter.fillRect(filled, m_BarColour);
    const QString label = Label();
    if (label.isEmpty())
        return;
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // The text is drawn twice in the same rectangle under different clips, so both halves of a
    // split letter line up.
    painter.setClipRect(filled);
    painter.setPen(m_TextOnBar);
    painter.drawText(client, flags, label);
    painter.setClipRect(rest);
    painter.setPen(m_TextOnBackground);
    painter.drawText(client, flags, label);
}

void CLabeledProgress::resizeEvent(QResizeEvent* a_Event)
{
    QWidget::resizeEvent(a_Event);
    // Makes the next SetPos repaint even if the new size gives the same filled width.
    m_DrawnWidth = -1;
}
