#include "CPropDlgBase.h"

#include "AppWindows.h"
#include "CCheckedLineEdit.h"
#include "CWX700Doc.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool IsEnterOrEsc(const QEvent* a_pEvent)
{
    if (a_pEvent->type() != QEvent::KeyPress && a_pEvent->type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<const QKeyEvent*>(a_pEvent)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

CPropDlgBase::CPropDlgBase(QWidget* a_pParent)
    : QWidget(a_pParent)
{
}

void CPropDlgBase::CommitFocusedEntry()
{
    auto* edit = qobject_cast<CCheckedLineEdit*>(QApplication::focusWidget());
    if (edit && isAncestorOf(edit))
        edit->CommitEntry();
}

QString CPropDlgBase::TrimNumberText(QString a_Text)
{
    if (!a_Text.contains(u'.'))
        return a_Text;
    while (a_Text.endsWith(u'0'))
        a_Text.chop(1);
    if (a_Text.endsWith(u'.'))
        a_Text.chop(1);
    return a_Text;
}

QString CPropDlgBase::CutDecimals(const QString& a_Text)
{
    const qsizetype point = a_Text.indexOf(u'.');
    return point < 0 ? a_Text : a_Text.left(point);
}

QString CPropDlgBase::LimitText(double a_Value)
{
    return TrimNumberText(QString::asprintf("%f", a_Value));
}

void CPropDlgBase::MarkModified()
{
    SetActiveDocModified(true);
}

int CPropDlgBase::ScreenWidth()
{
    return g_ScreenWidth;
}

int CPropDlgBase::ScreenHeight()
{
    return g_ScreenHeight;
}

// A shortcut override that a child leaves unanswered comes up to its parents;
// answering it here keeps Enter and Esc from the window's shortcuts, and the
// key then goes to the focused control as an ordinary key press.
bool CPropDlgBase::event(QEvent* a_pEvent)
{
    if (a_pEvent->type() == QEvent::ShortcutOverride && IsEnterOrEsc(a_pEvent)) {
        a_pEvent->accept();
        return true;
    }
    return QWidget::event(a_pEvent);
}

// Enter and Esc that the focused control did not use end here.
void CPropDlgBase::keyPressEvent(QKeyEvent* a_pEvent)
{
    if (IsEnterOrEsc(a_pEvent)) {
        a_pEvent->accept();
        return;
    }
    QWidget::keyPressEvent(a_pEvent);
}
