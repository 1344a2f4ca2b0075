/*
 * Shows the ports in a combo box and keeps the choice in a global, where list position and port
 * number differ by one.
 */
#include "CComPortSelDlg.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QComboBox>
#include <QFormLayout>

quint8 g_SelectedComPort = 1;

namespace {

constexpr int kPortCount = 9;

} // namespace

CComPortSelDlg::CComPortSelDlg(QWidget* a_Parent)
    : QDialog(a_Parent)
    , m_pPort(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("通讯串口选择"));
    m_pPort->setObjectName(QStringLiteral("ComPort"));
    for (int port = 1; port <= kPortCount; ++port)
        m_pPort->addItem(QStringLiteral("com%1").arg(port));
    // A setting of 0 leaves no port selected.
    const int setting = g_SelectedComPort;
    // Setting 3 selects index 2, and a setting above 9 falls back to com1.
    m_pPort->setCurrentIndex(setting == 0 ? -1 : setting - 1 < kPortCount ? setting - 1 : 0);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("通讯串口:"), m_pPort);
    form->addRow(MakeOkCancelButtons(*this, [this] { OnOk(); }));
}

void CComPortSelDlg::OnOk()
{
    // With nothing selected the index is -1, so 0 is stored again.
    g_SelectedComPort = quint8(m_pPort->currentIndex() + 1);
    accept();
}
