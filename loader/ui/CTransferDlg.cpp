/*
 * Arranges the controls inherited from CLoaderDlg in two groups, together with a read-only path
 * box and a button that picks a .zk package. A picked path goes through SetPackagePath, which
 * hands it to the base class and shows it in the box. ReadSettings copies the box's text back into
 * m_PackagePath, so the box decides which package the settings name.
 */
#include "CTransferDlg.h"

#include "CLabeledProgress.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTransferDlg::CTransferDlg(const QString& a_ProgramName, const CMessagePresenter& a_Presenter, QWidget* a_Parent)
    : CLoaderDlg(a_ProgramName, a_Presenter, Layout::Custom, a_Parent),
      m_PathBox(new QLineEdit(this)),
      m_SelectButton(new QPushButton(QStringLiteral("选择工程"), this))
{
    m_PathBox->setReadOnly(true);
    // Qt makes push buttons in a dialog auto-default, which would let Enter open the file picker
    // while this button has the focus.
    m_SelectButton->setAutoDefault(false);
    connect(m_SelectButton, &QPushButton::clicked, this, &CTransferDlg::OnSelectProject);

    auto* progressGroup = new QGroupBox(QStringLiteral("下载"), this);
    auto* progressLayout = new QVBoxLayout(progressGroup);
    progressLayout->addWidget(m_Progress);
    auto* settingsGroup = new QGroupBox(QStringLiteral("下载设置"), this);
    auto* settingsLayout = new QGridLayout(settingsGroup);
    settingsLayout->addWidget(m_PathBox, 0, 0, 1, 2);
    settingsLayout->addWidget(m_SelectButton, 0, 2);
    settingsLayout->addWidget(m_ForceUpdate, 1, 0);
    settingsLayout->addWidget(m_DownloadButton, 1, 2);
    settingsLayout->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progressGroup);
    layout->addWidget(settingsGroup);
}

void CTransferDlg::SetPackagePath(const QString& a_Path)
{
    CLoaderDlg::SetPackagePath(a_Path);
    m_PathBox->setText(a_Path);
}

void CTransferDlg::ReadSettings()
{
    m_PackagePath = m_PathBox->text();
}

void CTransferDlg::OnSelectProject()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("User Data Files (*.zk)"));
    // A cancelled file dialog returns an empty string; the path chosen before then stays.
    if (!path.isEmpty())
        SetPackagePath(path);
}
