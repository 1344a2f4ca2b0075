/*
 * Sends each message either to a log file or to a modal box, depending on whether m_LogPath is
 * empty. FromEnvironment reads the path once, when the presenter is made.
 */
#include "CMessagePresenter.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

CMessagePresenter::CMessagePresenter(QString a_Caption, QString a_LogPath)
    : m_Caption(std::move(a_Caption)), m_LogPath(std::move(a_LogPath))
{
}

CMessagePresenter CMessagePresenter::FromEnvironment(const QString& a_Caption)
{
    return CMessagePresenter(a_Caption, qEnvironmentVariable("KM510_TEST_MESSAGES"));
}

void CMessagePresenter::Show(QWidget* a_Parent, int a_MessageId, const QString& a_Text, Icon a_Icon) const
{
    if (!m_LogPath.isEmpty()) {
        QFile log(m_LogPath);
        if (log.open(QIODevice::Append | QIODevice::Text)) {
            QString line = a_Text;
            // Keeps each message on one line of the log by writing line breaks as a visible
            // backslash and letter.
            line.replace(QLatin1String("\r"), QLatin1String("\\r")).replace(QLatin1String("\n"), QLatin1String("\\n"));
            log.write(QStringLiteral("%1\t%2\n").arg(a_MessageId).arg(line).toUtf8());
        }
        // Returns even when the log could not be opened, so an unattended run never blocks on a
        // box.
        return;
    }
    const QMessageBox::Icon icon = a_Icon == Icon::Error         ? QMessageBox::Critical
                                   : a_Icon == Icon::Information ? QMessageBox::Information
                                                                 : QMessageBox::NoIcon;
    QMessageBox box(icon, m_Caption, a_Text, QMessageBox::Ok, a_Parent);
    // Program maps to NoIcon above and gets its picture here, from the application when there is
    // no parent.
    if (a_Icon == Icon::Program)
        box.setIconPixmap((a_Parent ? a_Parent->windowIcon() : QApplication::windowIcon()).pixmap(32));
    box.exec();
}
