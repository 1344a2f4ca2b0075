#pragma once

#include "CMessagePresenter.h"

#include <QDialog>
#include <QString>

class CDownloadWorker;
class CLabeledProgress;
class QCheckBox;
class QPushButton;

// The loader's dialog: a labelled progress bar, the force-update check box
// and the download button. Each press runs one download on the worker; when
// it ends the loader closes itself, after a failure as after a success.
class CLoaderDlg : public QDialog {
    Q_OBJECT
public:
    CLoaderDlg(const QString& a_ProgramName, const CMessagePresenter& a_Presenter, QWidget* a_Parent = nullptr);
    ~CLoaderDlg() override;

    virtual void SetPackagePath(const QString& a_Path) { m_PackagePath = a_Path; }
    QString PackagePath() const { return m_PackagePath; }

    QPushButton* DownloadButton() const { return m_DownloadButton; }
    QCheckBox* ForceUpdateBox() const { return m_ForceUpdate; }
    CLabeledProgress* Progress() const { return m_Progress; }
    CDownloadWorker& Worker() const { return *m_Worker; }

    // The program's exit code: 1 when the last download failed, else 0.
    int ExitCode() const { return m_LastDownloadFailed ? 1 : 0; }

public slots:
    void OnDownloadProject();
    void BringToFront();

signals:
    // A download has ended; a_Result is a CDownloadSequence::Result.
    void DownloadFinished(int a_Result);

protected:
    enum class Layout { Loader, Custom };
    CLoaderDlg(const QString& a_ProgramName, const CMessagePresenter& a_Presenter, Layout a_Layout,
               QWidget* a_Parent);

    // Reads the controls into the members before a download.
    virtual void ReadSettings() {}
    // What the dialog does after a download: the loader closes.
    virtual void AfterDownload() { close(); }

    // Esc, the close button and every other way of ending the dialog: a
    // download still running is stopped, counts as failed and the user is
    // told it did not finish.
    void done(int a_Result) override;
    void contextMenuEvent(QContextMenuEvent* a_Event) override;

    QString m_ProgramName;
    CMessagePresenter m_Presenter;
    QPushButton* m_DownloadButton;
    QCheckBox* m_ForceUpdate;
    CLabeledProgress* m_Progress;
    QString m_PackagePath;

private:
    void LayOutLoader();
    void ConnectWorker();
    void OnBoxRequested(int a_MessageId, const QString& a_Text, int a_Kind);
    void OnWorkerFinished(int a_Result);
    void ShowAbout();

    CDownloadWorker* m_Worker;
    bool m_LastDownloadFailed = false;
};
