/*
 * Builds the about dialog from nested layouts: the picture on the left, title and version on the
 * right, and below them one OK button that accepts the dialog. The version is read once, in the
 * constructor, and VersionText later takes it back from the label.
 */
#include "CAboutDlg.h"

#include "AppDir.h"
#include "ToolBarPictures.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* a_pParent) : QDialog(a_pParent)
{
    setWindowTitle(QStringLiteral("关于KALDO KM510"));
    auto* picture = new QLabel(this);
    // The strip holds 29 pictures; index 27 is the 28th, taken at 18 x 16 and enlarged three times
    // to 54 x 48.
    picture->setPixmap(SplitStrip(MainToolBarStrip(), 29).value(27).pixmap(18, 16).scaled(54, 48));
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::Box);

    auto* title = new QLabel(QStringLiteral("ZK650系列 上位机画面设置工具"), this);
    m_pVersion = new QLabel(ReadVersionText(GetAppDir(true)), this);
    m_pVersion->setObjectName(QStringLiteral("version"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(m_pVersion);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

QString CAboutDlg::ReadVersionText(const QString& a_AppDir)
{
    // The file name is appended as it stands, so a_AppDir must already end with a separator.
    QFile file(a_AppDir + QStringLiteral("version.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("版本号: V 1.0.0");
    return QString::fromLocal8Bit(file.readAll());
}

QString CAboutDlg::VersionText() const
{
    return m_pVersion->text();
}
