/*
 * Turns mouse presses and the buddy's Up and Down keys into single steps. Both routes meet in
 * Press(), which asks DeltaFor() for the direction and offers the change to the buddy through
 * OnDeltaPos(); only if that declines does m_Pos move. While the mouse is held, the timer calls
 * Press() again with the arrow kept in m_Pressed.
 */
#include "CNumSpinButton.h"

#include "CNumEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 80;

} // namespace

CNumSpinButton::CNumSpinButton(QWidget* a_Parent)
    : QWidget(a_Parent)
{
    // Clicking an arrow leaves the focus in the buddy, so a step does not set off its focus loss
    // correction.
    setFocusPolicy(Qt::NoFocus);
    // A layout short of room shrinks the fields beside it, never the arrows
    // away.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(&m_RepeatTimer, &QTimer::timeout, this, &CNumSpinButton::Repeat);
}

void CNumSpinButton::SetBuddy(QWidget* a_Buddy)
{
    // The old buddy's arrow keys must stop stepping this button. The buddy is not owned and has to
    // stay alive while it is set.
    if (m_pBuddy)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = a_Buddy;
    if (m_pBuddy)
        m_pBuddy->installEventFilter(this);
}

int CNumSpinButton::SetBase(int a_Base)
{
    if (a_Base != 10 && a_Base != 16)
        return 0;
    const int previous = m_Base;
    m_Base = a_Base;
    return previous;
}

void CNumSpinButton::SetRange32(int a_Lower, int a_Upper)
{
    m_Lower = a_Lower;
    m_Upper = a_Upper;
}

QSize CNumSpinButton::sizeHint() const
{
    return QSize(16, 22);
}

int CNumSpinButton::DeltaFor(Arrow a_Arrow) const
{
    // A CNumEdit buddy keeps its bounds in 64 bits; the low 32 bits of an upper bound
    // above 0x7FFFFFFF would read as a range running downwards and turn the arrows round.
    const bool runsUp = qobject_cast<CNumEdit*>(m_pBuddy) || m_Lower <= m_Upper;
    // With a range from 100 to 0, Up proposes -1 and so still moves towards the upper end.
    const int up = runsUp ? 1 : -1;
    return a_Arrow == Arrow::Up ? up : -up;
}

bool CNumSpinButton::OnDeltaPos(int a_Delta)
{
    auto* edit = qobject_cast<CNumEdit*>(m_pBuddy);
    if (!edit)
        return false;
    // setText() does not emit textEdited(), so a change is detected by comparing the text. A step
    // refused at a bound sends nothing but still answers true, which keeps m_Pos still.
    const QString before = edit->text();
    edit->Step(a_Delta);
    // A step is the user's edit of the buddy: its owner hears of it as of a typed one.
    if (edit->text() != before)
        emit edit->textEdited(edit->text());
    return true;
}

void CNumSpinButton::Press(Arrow a_Arrow)
{
    const int delta = DeltaFor(a_Arrow);
    if (OnDeltaPos(delta))
        return;
    // Widened so that a step from the largest int cannot overflow before the range test, which
    // accepts the bounds in either order.
    const qint64 pos = qint64{m_Pos} + delta;
    if (pos >= qMin(m_Lower, m_Upper) && pos <= qMax(m_Lower, m_Upper))
        m_Pos = static_cast<int>(pos);
}

void CNumSpinButton::Repeat()
{
    // The first wait is longer than the rest: a button held for 600 ms steps at about 0, 400, 480
    // and 560 ms.
    m_RepeatTimer.setInterval(kRepeatMs);
    Press(m_Pressed);
}

void CNumSpinButton::mousePressEvent(QMouseEvent* a_Event)
{
    if (a_Event->button() != Qt::LeftButton || !isEnabled())
        return;
    // The arrow is fixed at the press; moving the pointer to the other half does not change the
    // direction.
    m_Pressed = a_Event->position().y() < height() / 2.0 ? Arrow::Up : Arrow::Down;
    Press(m_Pressed);
    m_RepeatTimer.start(kFirstRepeatMs);
    update();
}

void CNumSpinButton::mouseReleaseEvent(QMouseEvent* a_Event)
{
    if (a_Event->button() != Qt::LeftButton)
        return;
    // The timer must not outlive the press, because DeltaFor() treats Arrow::None like Down.
    m_RepeatTimer.stop();
    m_Pressed = Arrow::None;
    update();
}

bool CNumSpinButton::eventFilter(QObject* a_Watched, QEvent* a_Event)
{
    if (a_Watched == m_pBuddy && a_Event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(a_Event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // A held key steps repeatedly through the keyboard's own repeat, without the timer.
            // The buddy never sees the key.
            Press(key == Qt::Key_Up ? Arrow::Up : Arrow::Down);
            return true;
        }
    }
    return QWidget::eventFilter(a_Watched, a_Event);
}

void CNumSpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 23 gives 11 and 12.
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const Arrow arrows[] = {Arrow::Up, Arrow::Down};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= m_Pressed == arrows[i] ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        // Copied from the button's option, so the arrow shares its pressed or raised state.
        QStyleOption arrow(button);
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}
