/*
 * Lets the user pick a direction, a serial port and a target file, then passes them to the
 * transfer routines given to the constructor. OnBrowse fills the path line through m_ChooseFile,
 * which can be replaced, and takes over only a file that can be opened for writing. OnOk reads the
 * controls afresh on each press and never closes the dialog; only the quit button or closing the
 * window ends it.
 */
#include "CMissionDlg.h"

#include "DesignerStrings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Open mode combined with AnyFile accepts a name that does not exist yet, and asks no overwrite
// question for one that does. A name typed without a suffix gets one: "panel" becomes "panel.dat".
// Cancelling returns an empty string.
QString ChooseTargetFile(QWidget* a_Owner, const QString& a_Start)
{
    QFileDialog dialog(a_Owner, QString(), a_Start, QStringLiteral("WX700 Upload(*.dat)"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The chosen target must be writable. An existing file is opened for reading
// and writing, which keeps its bytes (the file a download is to send must not
// be emptied); a file is created, empty, only when none exists.
bool TargetIsUsable(const QString& a_Path)
{
    QFile file(a_Path);
    // ReadWrite does not truncate, whereas WriteOnly alone would. ExistingOnly makes the open
    // fail, rather than create a file, if this one has vanished since the check.
    if (file.exists())
        return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

} // namespace

CMissionDlg::CMissionDlg(TransferTool a_Tool, QWidget* a_Parent)
    : QDialog(a_Parent)
    , m_ChooseFile(ChooseTargetFile)
    , m_Tool(std::move(a_Tool))
    , m_pUpload(new QRadioButton(QStringLiteral("上传"), this))
    , m_pDownload(new QRadioButton(QStringLiteral("下载"), this))
    , m_pPath(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Mission"));
    auto* mode = new QGroupBox(QStringLiteral("任务方式"), this);
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(m_pUpload);
    modeLayout->addWidget(m_pDownload);
    // Radio buttons under one parent exclude each other, so with one checked from the start OnOk
    // needs to test only this one.
    m_pUpload->setChecked(true);

    // The communication parameters are shown and kept, but the tool is told
    // only the port.
    auto* form = new QFormLayout;
    // The last argument is an index into the list, not a value: 7 selects "115200". The combo is
    // not kept in a member; the dialog owns it as its child.
    form->addRow(QStringLiteral("波特率"),
                 AddList({QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                          QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"),
                          QStringLiteral("115200")},
                         7));
    form->addRow(QStringLiteral("数据位"), AddList({QStringLiteral("7位"), QStringLiteral("8位")}, 0));
    form->addRow(QStringLiteral("停止位"), AddList({QStringLiteral("1位"), QStringLiteral("2位")}, 0));
    form->addRow(QStringLiteral("校验位"),
                 AddList({ResString(IDS_PARITY_NONE), ResString(IDS_PARITY_ODD), ResString(IDS_PARITY_EVEN)}, 0));
    form->addRow(QStringLiteral("选  项"), AddList({QStringLiteral("RS232"), QStringLiteral("RS485")}, 0));
    QStringList ports;
    for (int port = 1; port <= 7; ++port)
        ports << QStringLiteral("com%1").arg(port);
    // This list is kept in a member because OnOk reads the port from it.
    m_pPort = AddList(ports, 0);
    m_pPort->setObjectName(QStringLiteral("MissionPort"));
    form->addRow(QStringLiteral("串  口:"), m_pPort);

    auto* target = new QGroupBox(QStringLiteral("目标文件"), this);
    auto* targetLayout = new QHBoxLayout(target);
    m_pPath->setObjectName(QStringLiteral("TargetPath"));
    m_pPath->setMinimumWidth(320);
    // The starting path lies in the process's working directory; the file is neither created nor
    // tested here.
    m_pPath->setText(QDir::currentPath() + QStringLiteral("/upload.dat"));
    auto* browse = new QPushButton(QStringLiteral("<<"), target);
    browse->setObjectName(QStringLiteral("Browse"));
    // Keeps this button from becoming the one Enter presses when it has the focus.
    browse->setAutoDefault(false);
    targetLayout->addWidget(m_pPath);
    targetLayout->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, &CMissionDlg::OnBrowse);

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("Quit"));
    connect(ok, &QPushButton::clicked, this, &CMissionDlg::OnOk);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode);
    layout->addLayout(form);
    layout->addWidget(target);
    layout->addLayout(buttons);
}

QComboBox* CMissionDlg::AddList(const QStringList& a_Items, int a_Selected)
{
    auto* combo = new QComboBox(this);
    combo->addItems(a_Items);
    combo->setCurrentIndex(a_Selected);
    return combo;
}

void CMissionDlg::OnBrowse()
{
    const QString path = m_ChooseFile(this, m_pPath->text());
    // The empty path of a cancelled choice is caught before TargetIsUsable could try to open it.
    // In either case the previous path stays. A new name that passes already exists as an empty
    // file when it appears in the line.
    if (path.isEmpty() || !TargetIsUsable(path))
        return;
    m_pPath->setText(path);
}

void CMissionDlg::OnOk()
{
    const QString path = m_pPath->text();
    // The list starts at com1, so index 2, "com3", gives port 3. Reordering or thinning out the
    // list would break this.
    const int port = m_pPort->currentIndex() + 1;
    if (m_pUpload->isChecked()) {
        // Calling an empty std::function throws, so a routine that was not supplied makes OK do
        // nothing.
        if (m_Tool.m_Upload)
            m_Tool.m_Upload(path, port);
    } else if (m_Tool.m_Download) {
        // The port comes last here, but directly after the path for an upload.
        m_Tool.m_Download(path, 1, 6, 7, port);
    }
}
