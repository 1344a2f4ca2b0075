/*
 * Translates a message request into a QMessageBox and the pressed button back into a MsgAnswer.
 * Show blocks until the user answers, so the caller can act on the result at once.
 */
#include "CQtMessageSink.h"

#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ButtonsOf(MsgButtons a_Buttons)
{
    switch (a_Buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    // Both kinds show the same two buttons; Show sets the differing default afterwards.
    case MsgButtons::YesNo: case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the listed ones, so the box still has a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MsgIcon a_Icon)
{
    switch (a_Icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A button without a case of its own counts as Cancel, so an unexpected result is not taken for
// consent.
MsgAnswer AnswerOf(int a_Button)
{
    switch (a_Button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: return MsgAnswer::Cancel;
    }
}

} // namespace

MsgAnswer CQtMessageSink::Show(const QString& a_Text, const QString& a_Caption, MsgButtons a_Buttons,
                               MsgIcon a_Icon)
{
    const QString caption = a_Caption.isEmpty() ? QStringLiteral("KM510") : a_Caption;
    QMessageBox box(IconOf(a_Icon), caption, a_Text, ButtonsOf(a_Buttons), m_pParent);
    // Makes Enter answer No, so agreeing takes a deliberate choice.
    if (a_Buttons == MsgButtons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    return AnswerOf(box.exec());
}
