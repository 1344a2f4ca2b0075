/*
 * Drives the document through its life: frames and elements are added, the project is saved,
 * opened, compared with its file and replaced by a copy of a template. Each test works in its own
 * temporary folder with a recording message sink bound, which stores the messages shown and
 * supplies queued answers to questions. Much of the checking concerns failure: a refused open
 * leaves no project, while a failed save or a cancelled close keeps both the project and the file
 * on disk. Some tests set process-wide state, such as the close hook or the program folder, and
 * must reset it before they end.
 */
#include "AppDir.h"
#include "CArchive.h"
#include "CHMIFrame.h"
#include "CRecordingMessageSink.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ProjectTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture whose members are destroyed in reverse order: the binding goes before the sink it points
// to, and the folder with all its files goes last.
class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test element classes must be known by name before a file that holds them can be
        // read.
        RegisterProjectTestClasses();
        ASSERT_TRUE(m_Dir.isValid());
    }

    QString Path(const QString& a_Name) const { return m_Dir.filePath(a_Name); }

    // Frames are handed over as raw pointers and the project owns them once added. The caller owns
    // the project until it passes it to SetProject.
    static CWX700Project* ProjectWithFrames(std::initializer_list<quint16> a_IDs)
    {
        auto* project = new CWX700Project;
        for (quint16 id : a_IDs) {
            auto* frame = new CHMIFrame;
            frame->SetID(id);
            project->AddFrame(frame);
        }
        return project;
    }

    void WriteFile(const QString& a_Path, const QByteArray& a_Bytes) const
    {
        QFile file(a_Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(a_Bytes);
    }

    static QByteArray ReadFile(const QString& a_Path)
    {
        QFile file(a_Path);
        // A file that cannot be opened gives the same empty array as an empty file, so compare
        // only against content known to be non-empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A template project of one frame, number 5; its path.
    QString WriteTemplate() const
    {
        CWX700Doc writer;
        writer.SetProject(ProjectWithFrames({5}));
        const QString path = Path(QStringLiteral("model.RVX"));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(writer.OnSaveDocument(path), 1);
        return path;
    }

    QTemporaryDir m_Dir;
    CRecordingMessageSink m_Sink;
    CScopedMessageSink m_Bound{&m_Sink};
};

TEST_F(DocumentTest, PanelSizeGivesTheCanvasSize)
{
    CWX700Doc doc;
    doc.SetPanelSize(192, 64);
    // Both sides are doubled: 192 x 64 gives 384 x 128.
    EXPECT_EQ(doc.GetDerivedSize(), QSize(384, 128));
    EXPECT_EQ(g_ScreenWidth, 192);
    doc.SetPanelSize(190, 64);
    // 190 doubled is 380, which is cut to 376, the next lower multiple of 8.
    EXPECT_EQ(doc.GetDerivedSize(), QSize(376, 128));
}

TEST_F(DocumentTest, AFrameRefusedByTheProjectDoesNotBecomeCurrent)
{
    CWX700Doc doc;
    doc.SetProject(ProjectWithFrames({1}));
    CHMIFrame* first = doc.FindFrame(1);
    doc.SetCurrentFrame(first);
    {
        // A result of 0 means the project did not take the frame, so the unique_ptr still owns it.
        // Had it been taken, it would be deleted twice.
        auto duplicate = std::make_unique<CHMIFrame>();
        duplicate->SetID(1);
        EXPECT_EQ(doc.AddFrame(duplicate.get()), 0);
    } // the caller deletes what the project refused
    EXPECT_EQ(doc.GetCurrentFrame(), first);

    auto* second = new CHMIFrame;
    second->SetID(2);
    EXPECT_EQ(doc.AddFrame(second), 1);
    // A frame that is accepted becomes current by itself, without a call to SetCurrentFrame.
    EXPECT_EQ(doc.GetCurrentFrame(), second);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, ElementsAreHitTopmostFirst)
{
    CWX700Doc doc;
    doc.SetProject(ProjectWithFrames({1}));
    // On the stack on purpose: without a current frame the document must not take ownership.
    CTestElement notTaken;
    EXPECT_EQ(doc.AddElement(&notTaken), 0); // no current frame yet
    doc.SetCurrentFrame(doc.FindFrame(1));
    auto* bottom = new CTestElement;
    bottom->SetRect(CRect{0, 0, 20, 20});
    auto* top = new CTestElement;
    top->SetRect(CRect{10, 10, 15, 15});
    EXPECT_EQ(doc.AddElement(bottom), 1);
    EXPECT_EQ(doc.AddElement(top), 1);
    // (12, 12) lies in both rectangles and the element added last wins; (3, 3) lies in the bottom
    // one only, and x = 30 is right of both.
    EXPECT_EQ(doc.ElementAt(QPoint(12, 12)), top);
    EXPECT_EQ(doc.ElementAt(QPoint(3, 3)), bottom);
    EXPECT_EQ(doc.ElementAt(QPoint(30, 3)), nullptr);
    EXPECT_EQ(doc.RemoveElement(top), 1);
    EXPECT_EQ(doc.ElementAt(QPoint(12, 12)), bottom);
}

TEST_F(DocumentTest, SaveAndOpenRoundTrip)
{
    CWX700Doc doc;
    // Added out of order, so that the frame current after opening, number 1, shows that the head
    // of the sorted list is chosen and not the first one added.
    doc.SetProject(ProjectWithFrames({3, 1, 2}));
    const QString path = Path(QStringLiteral("Line1.HPX"));
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetProject()->GetImagePath(), Path(QStringLiteral("Line1.bin~")));
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("%1 - [Line1.HPX]").arg(path));
    // The title gains its star from the flag change alone; no call to UpdateTitle is needed.
    doc.SetModifiedFlag(true);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("%1 - [Line1.HPX *]").arg(path));

    CWX700Doc other;
    ASSERT_EQ(other.OnOpenDocument(path), 1);
    EXPECT_EQ(other.GetProject()->GetPath(), path);
    EXPECT_EQ(other.GetCurrentFrame(), other.GetProject()->GetFrameList().GetHead());
    EXPECT_EQ(other.GetCurrentFrame()->GetID(), 1);
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty());

    other.ResetProject();
    EXPECT_EQ(other.GetProject(), nullptr);
    EXPECT_EQ(other.GetTitle(), QStringLiteral("KALDO KM510"));
}

TEST_F(DocumentTest, OpeningReleasesEveryReferenceToTheOldProject)
{
    CWX700Doc writer;
    // Without frames there is nothing to make current after opening, so a pointer left over from
    // the old project would show up.
    writer.SetProject(new CWX700Project);
    const QString path = Path(QStringLiteral("empty.HPX"));
    ASSERT_EQ(writer.OnSaveDocument(path), 1);

    CWX700Doc doc;
    doc.SetProject(ProjectWithFrames({1}));
    doc.SetCurrentFrame(doc.FindFrame(1));
    // Set by hand to imitate a running program, where this global refers to the open project.
    g_CurrentProject = doc.GetProject();
    // Reading builds addresses that consult the current project: it must be
    // gone, not dangling.
    ASSERT_EQ(doc.OnOpenDocument(path), 1);
    EXPECT_EQ(g_CurrentProject, nullptr);
    EXPECT_EQ(doc.GetCurrentFrame(), nullptr); // a project without frames
}

TEST_F(DocumentTest, RefusedFilesLeaveNoProject)
{
    CWX700Project newer;
    QByteArray newerBytes = ProjectFileBytes(newer);
    newerBytes[23] = 6; // oldest-reader field: after the 19-byte class record and the version
    // Guards the offset used above: version 5 and then the patched 6, both little-endian. If the
    // file layout shifts, the test stops here instead of damaging some other field.
    ASSERT_EQ(newerBytes.mid(19, 8).toHex(), "0500000006000000");

    struct Case { const char* name; QByteArray bytes; QString message; };
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("打开工程失败")},
        {"foreign", QByteArray("PK\x03\x04 not a project"), QStringLiteral("打开工程失败")},
        {"newer", newerBytes, QStringLiteral("此工程是由新版本软件创建的，请使用新版本软件")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QStringLiteral("bad.HPX"));
        WriteFile(path, c.bytes);
        m_Sink.m_Messages.clear();
        CWX700Doc doc;
        // A project is open beforehand, so the null checks below prove that a failed open removes
        // the old project too.
        doc.SetProject(ProjectWithFrames({1}));
        EXPECT_EQ(doc.OnOpenDocument(path), 0);
        EXPECT_EQ(doc.GetProject(), nullptr);
        EXPECT_EQ(doc.GetCurrentFrame(), nullptr);
        // Exactly one message for each refusal; a newer file gets its own text.
        EXPECT_EQ(m_Sink.Texts(), QStringList{c.message});
    }

    CWX700Doc doc;
    EXPECT_EQ(doc.OnOpenDocument(Path(QStringLiteral("missing.HPX"))), 0);
}

TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileIntact)
{
    const QString path = Path(QStringLiteral("keep.HPX"));
    CWX700Doc doc;
    doc.SetProject(ProjectWithFrames({1}));
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    const QByteArray saved = ReadFile(path);

    // An element whose record cannot be written makes the save fail midway.
    doc.SetCurrentFrame(doc.FindFrame(1));
    // This element can be written, so part of the output already exists when the next one fails.
    doc.AddElement(new CTestElement);
    doc.AddElement(new CUnwritableElement);
    EXPECT_EQ(doc.OnSaveDocument(path), 0);
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(m_Sink.m_Messages.size(), 1);
    // The interrupted save must not leave a partial or temporary file beside the old one.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.HPX")});

    // A folder that does not exist cannot take the file at all; the project
    // keeps the paths of its file and the title stays as it was.
    const QString title = doc.GetTitle();
    EXPECT_EQ(doc.SaveTo(Path(QStringLiteral("no/such/dir/x.HPX")), 1), 0);
    EXPECT_EQ(doc.GetProject()->GetPath(), path);
    EXPECT_EQ(doc.GetProject()->GetName(), QStringLiteral("keep"));
    EXPECT_EQ(doc.GetProject()->GetImagePath(), Path(QStringLiteral("keep.bin~")));
    // The title is built anew from the project's paths, so it would change here if the failed save
    // had altered them.
    doc.UpdateTitle();
    EXPECT_EQ(doc.GetTitle(), title);
}

TEST_F(DocumentTest, SaveModifiedAsksOnlyWhenThereIsSomethingToLose)
{
    const QString path = Path(QStringLiteral("ask.HPX"));
    // A program folder that cannot take a scratch file: the check must not need it.
    SetAppDirOverride(Path(QStringLiteral("no/such/program/dir")));

    CWX700Doc doc;
    doc.SetProject(ProjectWithFrames({1}));
    EXPECT_EQ(doc.SaveModified(), 1); // never saved, flag clear: nothing to ask
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty());

    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    EXPECT_EQ(doc.SaveModified(), 1); // saved and untouched
    EXPECT_TRUE(m_Sink.m_Messages.isEmpty());

    // The flag is still clear, so only a comparison of the project with its saved file can reveal
    // this change.
    doc.GetProject()->m_ModelId = 9; // changed without marking the document
    m_Sink.QueueAnswer(MsgAnswer::Cancel);
    // 0 tells the caller to stop; 1 allows it to go on, whether the project was saved, discarded
    // or had no changes.
    EXPECT_EQ(doc.SaveModified(), 0);
    ASSERT_EQ(m_Sink.m_Messages.size(), 1);
    EXPECT_EQ(m_Sink.m_Messages[0].m_Buttons, MsgButtons::YesNoCancel);

    m_Sink.QueueAnswer(MsgAnswer::Yes);
    EXPECT_EQ(doc.SaveModified(), 1);
    EXPECT_EQ(doc.SaveModified(), 1); // the Yes saved it
    EXPECT_EQ(m_Sink.m_Messages.size(), 2);

    // The No answer below discards the changes and still returns 1.
    doc.SetModifiedFlag(true); // flag set, content equal: asks all the same
    m_Sink.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(doc.SaveModified(), 1);
    EXPECT_EQ(m_Sink.m_Messages.size(), 3);

    // Without a place for the scratch copy the document cannot tell: it asks.
    ASSERT_EQ(doc.OnSaveDocument(path), 1);
    // qgetenv gives a null array for an unset variable and an empty one for an empty value; the
    // restore below relies on that difference.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", path.toLocal8Bit()); // a file, not a folder
    m_Sink.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(doc.SaveModified(), 1);
    EXPECT_EQ(m_Sink.m_Messages.size(), 4);
    savedTmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", savedTmp);

    // The override is process-wide and would otherwise reach the tests that run later.
    SetAppDirOverride(QString());
}

TEST_F(DocumentTest, TemplateCopyIsWrittenAndOpened)
{
    const QString templatePath = WriteTemplate();

    CWX700Doc doc;
    doc.SetProject(ProjectWithFrames({1}));
    const QString copy = Path(QStringLiteral("new.HPX"));
    EXPECT_EQ(doc.OpenTemplateCopy(templatePath, copy), 1);
    ASSERT_NE(doc.GetProject(), nullptr);
    EXPECT_EQ(doc.GetProject()->GetPath(), copy);
    EXPECT_EQ(doc.GetCurrentFrame()->GetID(), 5);
    // Opening the copy must not write to it, so it stays byte for byte equal to the template.
    EXPECT_EQ(ReadFile(copy), ReadFile(templatePath));
}

// The user cancels the save question of the open project: it stays open and
// untouched, no copy is left at the new path, and the answer is 0.
TEST_F(DocumentTest, CancelledCloseKeepsTheProjectAndWritesNoCopy)
{
    const QString templatePath = WriteTemplate();

    CWX700Doc doc;
    CWX700Project* open = ProjectWithFrames({1});
    doc.SetProject(open);
    doc.SetModifiedFlag(true);
    // The hook is static and captures doc by reference, so it must be cleared before doc goes out
    // of scope. It returns false when the user cancels, which has to stop the copy before anything
    // is written.
    CWX700Doc::s_CloseProject = [&doc] {
        if (!doc.SaveModified())
            return false;
        doc.ResetProject();
        return true;
    };
    const QString copy = Path(QStringLiteral("new.HPX"));
    m_Sink.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(doc.OpenTemplateCopy(templatePath, copy), 0);
    // Compares the pointer, so a project that was closed and loaded again would not pass.
    EXPECT_EQ(doc.GetProject(), open);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(QFile::exists(copy));

    m_Sink.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(doc.OpenTemplateCopy(templatePath, copy), 1);
    // Cleared ahead of the ASSERT, which could leave the test early and keep a hook to a destroyed
    // document.
    CWX700Doc::s_CloseProject = nullptr;
    ASSERT_NE(doc.GetProject(), nullptr);
    EXPECT_EQ(doc.GetCurrentFrame()->GetID(), 5);
    EXPECT_EQ(ReadFile(copy), ReadFile(templatePath));
}

} // namespace
