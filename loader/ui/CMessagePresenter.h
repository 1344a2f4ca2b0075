#pragma once

#include <QString>

class QWidget;

// Shows the loader's message boxes, captioned with the program's name. When
// KM510_TEST_MESSAGES names a file, each message is appended to that file as
// "<id>\t<text>" and not shown, so tests run the programs unattended.
class CMessagePresenter {
public:
    // Program: the parent's window icon (the program's), for the about box.
    enum class Icon { None, Error, Information, Program };

    CMessagePresenter(QString a_Caption, QString a_LogPath);
    static CMessagePresenter FromEnvironment(const QString& a_Caption);

    void Show(QWidget* a_Parent, int a_MessageId, const QString& a_Text, Icon a_Icon) const;

private:
    QString m_Caption;
    QString m_LogPath;
};
