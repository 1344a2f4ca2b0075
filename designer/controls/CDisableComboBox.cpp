/*
 * Keeps a combo box from resting on disabled items, whichever way the user picks one. The closed
 * control handles keys and wheel itself, while an event filter does the same for the open list,
 * and both share the search helpers. A direct choice goes through Choose(), which notifies; a jump
 * over disabled items only sets the index. As a last check, showPopup() remembers the text and
 * hidePopup() queues OnSelEndOk(), which compares against it.
 */
#include "CDisableComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

const QColor kDisabledText(0x80, 0x80, 0x80);

// Draws the items of the drop-down list; a disabled item in grey on the window colour,
// whether or not it is highlighted.
class CDisableItemDelegate : public QStyledItemDelegate
{
public:
    CDisableItemDelegate(CDisableComboBox* a_Combo)
        : QStyledItemDelegate(a_Combo), m_Combo(a_Combo) {}

protected:
    void initStyleOption(QStyleOptionViewItem* a_Option, const QModelIndex& a_Index) const override
    {
        QStyledItemDelegate::initStyleOption(a_Option, a_Index);
        if (m_Combo->isEnabled() && m_Combo->IsItemEnabled(a_Index.row()))
            return;
        // Without these flags the style paints no highlight, hover or focus behind the item, so
        // the grey text stays readable.
        a_Option->state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
        a_Option->palette.setColor(QPalette::Text, kDisabledText);
        a_Option->palette.setColor(QPalette::WindowText, kDisabledText);
    }

private:
    CDisableComboBox* m_Combo;
};

} // namespace

CDisableComboBox::CDisableComboBox(QWidget* a_Parent)
    : QComboBox(a_Parent)
{
    // The combo box is the delegate's parent, so the delegate's plain pointer to it stays valid
    // for the delegate's life.
    setItemDelegate(new CDisableItemDelegate(this));
    // Keys arrive at the view but mouse events at its viewport, so both are filtered. Qt calls the
    // filter installed last first, so this one decides before those already there.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
}

bool CDisableComboBox::IsItemEnabled(int a_Index) const
{
    // As unsigned, -1 becomes 4294967295 and fails the same single comparison as an index past the
    // end.
    if (static_cast<unsigned>(a_Index) >= static_cast<unsigned>(count()))
        return true;
    // Only the lowest bit counts: data 3 is enabled, 2 is disabled, and missing data converts to
    // 0.
    return (itemData(a_Index).toULongLong() & 1) != 0;
}

void CDisableComboBox::EnableItem(int a_Index, int a_Value)
{
    if (a_Index >= 0 && a_Index < count())
        setItemData(a_Index, a_Value);
}

void CDisableComboBox::showPopup()
{
    // Must be taken before the list opens, as OnSelEndOk() later tells a change from a cancelled
    // list by this text.
    m_RememberedText = currentText();
    QComboBox::showPopup();
}

void CDisableComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The list's own selection is applied and announced after the popup closes; check
    // it once that has happened.
    QMetaObject::invokeMethod(this, &CDisableComboBox::OnSelEndOk, Qt::QueuedConnection);
}

void CDisableComboBox::OnSelEndOk()
{
    const QString text = currentText();
    if (text == m_RememberedText)
        return;
    // Items are looked up by text, ignoring case, so the first match stands for the choice.
    const int found = findText(text, Qt::MatchFixedString);
    if (found >= 0 && !IsItemEnabled(found)) {
        setCurrentIndex(findText(m_RememberedText, Qt::MatchFixedString));
        // The disabled item may already have been announced, so the restored one is announced too
        // and listeners end on what the control shows.
        emit activated(currentIndex());
        emit textActivated(currentText());
        return;
    }
    m_RememberedText = text;
}

void CDisableComboBox::Choose(int a_Index)
{
    // The index is set before the signals, so a handler that reads currentIndex() sees the new
    // item.
    setCurrentIndex(a_Index);
    emit activated(a_Index);
    emit textActivated(itemText(a_Index));
}

void CDisableComboBox::StepForward(int a_From)
{
    // With items 1 and 2 disabled, a step from 0 finds 1 disabled, searches from 2 and lands on 3
    // without activated(). Had 1 been enabled, Choose() would have announced it. With no selection
    // (-1) the step starts at item 0.
    const int next = a_From + 1;
    if (next >= count())
        return;
    if (IsItemEnabled(next)) {
        Choose(next);
        return;
    }
    SelectFirstEnabledFrom(next + 1);
}

void CDisableComboBox::StepBackward(int a_From)
{
    const int previous = a_From - 1;
    if (previous < 0)
        return;
    if (IsItemEnabled(previous)) {
        Choose(previous);
        return;
    }
    SelectLastEnabledUpTo(previous - 1);
}

int CDisableComboBox::FirstEnabledFrom(int a_From) const
{
    // A start past the last item skips the loop and gives -1, so callers may pass next + 1
    // unchecked.
    for (int i = qMax(a_From, 0); i < count(); ++i) {
        if (IsItemEnabled(i))
            return i;
    }
    return -1;
}

int CDisableComboBox::LastEnabledUpTo(int a_To) const
{
    // A negative end likewise skips the loop, which covers a step back from item 1 over a disabled
    // item 0.
    for (int i = qMin(a_To, count() - 1); i >= 0; --i) {
        if (IsItemEnabled(i))
            return i;
    }
    return -1;
}

int CDisableComboBox::NextStartingWith(int a_After, QChar a_Char) const
{
    const int n = count();
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the sum from going negative when a_After is -1. With n = 3 and a_After =
        // 2 the order is 0, 1, 2, so the starting item itself is tried last. An empty list never
        // reaches the modulo.
        const int i = (a_After + step + n) % n;
        if (itemText(i).startsWith(a_Char, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void CDisableComboBox::SelectFirstEnabledFrom(int a_From)
{
    const int found = FirstEnabledFrom(a_From);
    if (found >= 0)
        setCurrentIndex(found);
}

void CDisableComboBox::SelectLastEnabledUpTo(int a_To)
{
    const int found = LastEnabledUpTo(a_To);
    if (found >= 0)
        setCurrentIndex(found);
}

void CDisableComboBox::SelectByCharacter(QChar a_Char)
{
    // The next item after the selection whose text starts with the character; a
    // disabled one leaves the selection alone.
    const int found = NextStartingWith(currentIndex(), a_Char);
    // The search wraps back to the current item when nothing else matches; that is no new choice
    // and sends no signal.
    if (found >= 0 && IsItemEnabled(found) && found != currentIndex())
        Choose(found);
}

bool CDisableComboBox::MoveInOpenList(const QKeyEvent* a_Event)
{
    if (a_Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The highlight is the view's own current index; moving it leaves the combo box's selection as
    // it is.
    const int current = view()->currentIndex().row();
    int target = -1;
    switch (a_Event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Answering true without a target swallows the key, so the list cannot page onto a
        // disabled item.
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        target = FirstEnabledFrom(current + 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        target = LastEnabledUpTo(current - 1);
        break;
    case Qt::Key_Home:
        target = FirstEnabledFrom(0);
        break;
    case Qt::Key_End:
        target = LastEnabledUpTo(count() - 1);
        break;
    default: {
        const QString typed = a_Event->text();
        // Enter, Escape and Space go on to Qt, which accepts or closes the list.
        if (typed.size() != 1 || !typed[0].isPrint() || a_Event->key() == Qt::Key_Space)
            return false;
        target = NextStartingWith(current, typed[0]);
        // A disabled match leaves the highlight in place, but the key still counts as used.
        if (target >= 0 && !IsItemEnabled(target))
            target = -1;
        break;
    }
    }
    if (target >= 0)
        view()->setCurrentIndex(model()->index(target, modelColumn(), rootModelIndex()));
    return true;
}

void CDisableComboBox::keyPressEvent(QKeyEvent* a_Event)
{
    // Shift is not in this mask, so capital letters still reach the search by character.
    if (a_Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QComboBox::keyPressEvent(a_Event);
        return;
    }
    const int current = currentIndex();
    switch (a_Event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        StepForward(current);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        StepBackward(current);
        break;
    case Qt::Key_Home:
        // Choose() announces the first item even if it was already selected; the search for a
        // later one is silent.
        if (count() > 0 && IsItemEnabled(0))
            Choose(0);
        else
            SelectFirstEnabledFrom(1);
        break;
    case Qt::Key_End:
        if (count() > 0 && IsItemEnabled(count() - 1))
            Choose(count() - 1);
        else
            SelectLastEnabledUpTo(count() - 2);
        break;
    default:
        if (a_Event->text().size() == 1 && a_Event->text()[0].isPrint() && a_Event->key() != Qt::Key_Space) {
            SelectByCharacter(a_Event->text()[0]);
            break;
        }
        QComboBox::keyPressEvent(a_Event);
        // Returns without accept(), leaving it to QComboBox whether the key was used.
        return;
    }
    a_Event->accept();
}

void CDisableComboBox::wheelEvent(QWheelEvent* a_Event)
{
    // Only the sign counts, so one wheel event moves one step however large its delta.
    const int delta = a_Event->angleDelta().y();
    if (delta > 0)
        StepBackward(currentIndex());
    else if (delta < 0)
        StepForward(currentIndex());
    a_Event->accept();
}

bool CDisableComboBox::eventFilter(QObject* a_Watched, QEvent* a_Event)
{
    if (a_Watched == view() && a_Event->type() == QEvent::KeyPress
        && MoveInOpenList(static_cast<QKeyEvent*>(a_Event)))
        return true;
    if (a_Watched == view()->viewport()) {
        switch (a_Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(a_Event);
            const QModelIndex index = view()->indexAt(mouse->position().toPoint());
            // Each press, release and double click is judged by the row under it. Swallowing the
            // release as well keeps the list open over a disabled item.
            if (mouse->button() == Qt::LeftButton && index.isValid() && !IsItemEnabled(index.row()))
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QComboBox::eventFilter(a_Watched, a_Event);
}
