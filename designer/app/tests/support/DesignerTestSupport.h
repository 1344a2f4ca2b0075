#pragma once

#include "CRecordingMessageSink.h"
#include "CWX700App.h"
#include "IFramePrompts.h"
#include "IProgramLauncher.h"
#include "IProjectFileDialogs.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class CMainFrame;
class QComboBox;
class QDialog;
class CWX700Doc;
class CWX700View;

// Records every program start; answers with a_Started.
class CRecordingLauncher : public IProgramLauncher
{
public:
    struct Start {
        QString m_Program;
        QStringList m_Arguments;
    };
    bool StartDetached(const QString& a_Program, const QStringList& a_Arguments) override;
    bool RunAndWait(const QString& a_Program, const QStringList& a_Arguments) override;

    QList<Start> m_Starts;
    bool m_Started = true;
};

// File dialogs answered by the test (empty: cancelled).
class CScriptedFileDialogs : public IProjectFileDialogs
{
public:
    QString AskOpenPath(QWidget*) override { return m_OpenPath; }
    QString AskSavePath(QWidget*, const QString& a_ProposedName) override;

    QString m_OpenPath;
    QString m_SavePath;
    QString m_ProposedName;
};

// Frame dialogs answered by the test.
class CScriptedFramePrompts : public IFramePrompts
{
public:
    bool AskNewFrame(quint16& a_Number, QString& a_Description) override;
    bool AskCopyFrame(quint16 a_Source, quint16& a_Target) override;

    bool m_Accept = true;
    quint16 m_Number = 0;        // 0: keep the proposal
    QString m_Description;
    quint16 m_ProposedNumber = 0;
};

// Runs a_Open, which opens a modal dialog, and a_Script on the dialog once it
// shows (the script works it with key and mouse events). A dialog that the
// script left open is cancelled; answers whether it had stayed open.
bool RunModal(const std::function<void()>& a_Open, const std::function<void(QDialog&)>& a_Script);

// Chooses a list item with the keyboard, as a user does (each step is a
// user's choice).
void ChooseComboItem(QComboBox* a_Combo, int a_Item);

// Writes a project file of panel model 1 (192 x 64 dots) with the given
// frames, each holding a_LampsPerFrame lamps; returns its path.
QString WriteFixtureProject(const QString& a_Dir, const QString& a_Name, const QList<quint16>& a_Frames,
                            int a_LampsPerFrame = 0);
// Writes a project file of panel model 1 with the given (empty) frames after
// a_Fill has added what the test needs to the document; returns its path.
QString WriteFixtureProject(const QString& a_Dir, const QString& a_Name, const QList<quint16>& a_Frames,
                            const std::function<void(CWX700Doc&)>& a_Fill);

// A started designer: application with a profile of its own, main window,
// recorded messages, launcher, file dialogs and frame prompts.
class CDesignerHarness
{
public:
    explicit CDesignerHarness(const QStringList& a_Arguments = {QStringLiteral("KM510")});
    ~CDesignerHarness();

    CMainFrame& Frame() const;
    CWX700View& View() const;
    CWX700Doc& Doc() const;
    CWX700App& App() { return *m_pApp; }
    QString Dir(const QString& a_Name = QString()) const;
    // Runs Offline simulation on the open project through the recording
    // launcher; the image path the simulator was handed, or empty (with the
    // failure reported) when the command said anything or started no one.
    QString SimulatedImage();

    QTemporaryDir m_Dir;
    CRecordingMessageSink m_Sink;
    CScopedMessageSink m_SinkBinding{&m_Sink};
    CRecordingLauncher m_Launcher;
    CScriptedFileDialogs m_Dialogs;
    CScriptedFramePrompts m_Prompts;

private:
    std::unique_ptr<CWX700App> m_pApp;
    bool m_Started = false;

public:
    bool Started() const { return m_Started; }
};
