#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The outside upload and download tool as the task dialog starts it; each
// routine runs the tool and waits for it.
struct TransferTool
{
    std::function<int(const QString& a_Path, int a_Port)> m_Upload;
    std::function<int(const QString& a_Path, int a_S, int a_I, int a_V, int a_Port)> m_Download;
};

// "Mission": uploads a data file from the panel into, or downloads one from,
// the target file through the outside tool, on serial port com1..com7. The
// dialog stays open after each task, so several run in turn.
class CMissionDlg : public QDialog
{
public:
    CMissionDlg(TransferTool a_Tool, QWidget* a_Parent = nullptr);

    // Asks for a target file ("<<"); answers the chosen path, empty when
    // cancelled. The dialog's own is a file dialog; tests replace it.
    std::function<QString(QWidget* a_Owner, const QString& a_Start)> m_ChooseFile;

    QLineEdit* PathEdit() const { return m_pPath; }
    QComboBox* PortCombo() const { return m_pPort; }
    QRadioButton* UploadButton() const { return m_pUpload; }
    QRadioButton* DownloadButton() const { return m_pDownload; }

    void OnBrowse();
    void OnOk();

private:
    QComboBox* AddList(const QStringList& a_Items, int a_Selected);

    TransferTool m_Tool;
    QRadioButton* m_pUpload = nullptr;
    QRadioButton* m_pDownload = nullptr;
    QComboBox* m_pPort = nullptr;
    QLineEdit* m_pPath = nullptr;
};
