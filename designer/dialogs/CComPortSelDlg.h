#pragma once

#include <QDialog>

class QComboBox;

// The serial port chosen in "通讯串口选择", 1..9 (0: none); 1 when the
// program starts, kept in memory only.
extern quint8 g_SelectedComPort;

// "通讯串口选择": chooses one of the serial ports com1..com9.
class CComPortSelDlg : public QDialog
{
public:
    explicit CComPortSelDlg(QWidget* a_Parent = nullptr);

    QComboBox* PortCombo() const { return m_pPort; }

private:
    void OnOk();

    QComboBox* m_pPort = nullptr;
};
