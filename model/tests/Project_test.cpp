/*
 * Tests the project as a data holder and as a file. Frames must stay sorted by number, whether
 * they are added one by one or sorted in bulk, and new numbers and file paths follow fixed rules.
 * The file tests write a project to bytes, read it back and compare, and also build older and
 * newer layouts field by field to check which fields a version carries and which files are
 * refused. The last tests swap ports, which has to move the settings and all addresses that refer
 * to them, and to notify the view when the project is the current one.
 */
#include "AppWindows.h"
#include "CArchive.h"
#include "CWX700Project.h"
#include "OldProjectImport.h"
#include "ProjectTestSupport.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <stdexcept>

namespace {

// Registers the element classes before each test, because reading a file creates elements by class
// name, and binds a recording sink for messages.
class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterProjectTestClasses(); }

    // Returns a frame the caller owns until a project or its list takes it. The description
    // carries the number, so a mix-up of frames shows after reading.
    static CHMIFrame* MakeFrame(quint16 a_ID, quint16 a_Prev = 1, quint16 a_Next = 1)
    {
        auto* frame = new CHMIFrame;
        frame->SetID(a_ID);
        frame->SetPrev(a_Prev);
        frame->SetNext(a_Next);
        frame->SetDesc(QStringLiteral("画面 %1").arg(a_ID));
        return frame;
    }

    static QList<quint16> FrameNumbers(const CWX700Project& a_Project)
    {
        QList<quint16> numbers;
        for (const CHMIFrame* frame : a_Project.GetFrameList())
            numbers.append(frame->GetID());
        return numbers;
    }

    CRecordingMessageSink m_Sink;
    CScopedMessageSink m_Bound{&m_Sink};
};

TEST_F(ProjectTest, FramesStayInAscendingOrderAndNumbersAreUnique)
{
    CWX700Project project;
    // Each AddFrame puts the frame at its sorted place, so no separate sort is needed afterwards.
    for (quint16 id : {3, 1, 2})
        EXPECT_EQ(project.AddFrame(MakeFrame(id)), 1);
    EXPECT_EQ(FrameNumbers(project), (QList<quint16>{1, 2, 3}));

    // A refused frame stays with the caller, hence the unique_ptr; the list still counts 3.
    std::unique_ptr<CHMIFrame> duplicate(MakeFrame(2));
    EXPECT_EQ(project.AddFrame(duplicate.get()), 0);
    EXPECT_EQ(project.GetFrameList().GetCount(), 3);

    CHMIFrame* two = project.FindFrame(2);
    EXPECT_EQ(project.GetPrevFrame(two)->GetID(), 1);
    EXPECT_EQ(project.GetNextFrame(two)->GetID(), 3);
    EXPECT_EQ(project.GetPrevFrame(project.FindFrame(1)), nullptr);
    // The duplicate has number 2 like a frame in the list, but the lookup goes by pointer, so it
    // has no neighbour and cannot be removed.
    EXPECT_EQ(project.GetNextFrame(duplicate.get()), nullptr);
    EXPECT_EQ(project.RemoveFrame(duplicate.get()), 0);
    EXPECT_EQ(project.RemoveFrame(two), 1);
    EXPECT_EQ(FrameNumbers(project), (QList<quint16>{1, 3}));
}

TEST_F(ProjectTest, SortPutsTheLaterOfEqualNumbersFirst)
{
    CWX700Project project;
    CHMIFrame* first = MakeFrame(2);
    CHMIFrame* second = MakeFrame(2);
    // Appending straight to the list bypasses the duplicate check of AddFrame, the way to get two
    // frames with number 2.
    project.GetFrameList().AddTail(first);
    // Numbers compare as unsigned: read as a signed 16-bit value this would be -1 and sort to the
    // front.
    project.GetFrameList().AddTail(MakeFrame(0xFFFF));
    project.GetFrameList().AddTail(MakeFrame(1));
    project.GetFrameList().AddTail(second);
    project.SortFrames();
    EXPECT_EQ(FrameNumbers(project), (QList<quint16>{1, 2, 2, 0xFFFF}));
    // The two equal frames swap places: second was appended last and now stands before first.
    EXPECT_EQ(project.GetFrameList().GetAt(1), second);
    EXPECT_EQ(project.GetFrameList().GetAt(2), first);
}

// Adding a frame orders the list as appending it and sorting does, whether
// the list held was in order, out of order or held equal numbers.
TEST_F(ProjectTest, AddedFramesGoWhereASortPutsThem)
{
    // None of the added numbers occurs in its held list, since AddFrame would refuse it.
    struct Case { QList<quint16> held; quint16 added; };
    const Case cases[] = {
        {{}, 5},           {{1, 2, 4}, 3},     {{1, 2, 4}, 9},  {{1, 2, 4}, 0},
        {{4, 2, 1}, 3},    {{2, 2, 5}, 1},     {{2, 2, 5}, 3},  {{7, 3, 3, 9, 0xFFFF}, 8},
    };
    // Lists the descriptions, which hold each frame's starting position; numbers alone could not
    // tell equal frames apart. For 7, 3, 3, 9, 0xFFFF with 8 added, the result is 2, 1, 0, new, 3,
    // 4.
    const auto order = [](const CWX700Project& a_Project) {
        QStringList tags;
        for (const CHMIFrame* frame : a_Project.GetFrameList())
            tags.append(frame->GetDesc());
        return tags;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.added);
        CWX700Project added;
        CWX700Project sorted;
        for (qsizetype i = 0; i < c.held.size(); ++i) {
            // Each project gets its own frame objects, as each one owns and deletes what its list
            // holds.
            for (CWX700Project* project : {&added, &sorted}) {
                CHMIFrame* frame = MakeFrame(c.held[i]);
                frame->SetDesc(QString::number(i));
                project->GetFrameList().AddTail(frame);
            }
        }
        CHMIFrame* frame = MakeFrame(c.added);
        frame->SetDesc(QStringLiteral("new"));
        // With 2, 2, 5 held, adding must also turn the equal pair round as a sort does, not just
        // insert the new frame.
        ASSERT_EQ(added.AddFrame(frame), 1);
        CHMIFrame* reference = MakeFrame(c.added);
        reference->SetDesc(QStringLiteral("new"));
        sorted.GetFrameList().AddTail(reference);
        sorted.SortFrames();
        EXPECT_EQ(order(added), order(sorted));
        EXPECT_EQ(FrameNumbers(added), FrameNumbers(sorted));
    }
}

TEST_F(ProjectTest, NextFreeFrameNumber)
{
    struct Case { QList<quint16> frames; int oldImport; quint16 next; };
    // Normally the lowest free number from 1 is given, whatever the order of the list: 4, 2, 1
    // leaves 3. After an old import an empty project starts at 65535, and once that is taken the
    // result is 0.
    const Case cases[] = {
        {{}, 0, 1},
        {{1, 2, 4}, 0, 3},
        {{4, 2, 1}, 0, 3},
        {{2}, 0, 1},
        {{}, 1, 65535},
        {{65535}, 1, 0},
    };
    for (const Case& c : cases) {
        CWX700Project project;
        for (quint16 id : c.frames)
            project.GetFrameList().AddTail(MakeFrame(id));
        g_OldProjectImported = c.oldImport;
        EXPECT_EQ(project.NextFreeFrameNumber(), c.next);
    }
    // The flag is global and would change the numbering in later tests.
    g_OldProjectImported = 0;
}

TEST_F(ProjectTest, FilePaths)
{
    struct Case { const char* path; const char* name; const char* image; };
    // The name ends at the last dot of the file part, so "a.b.HPX" gives "a.b". Without a dot
    // there the name is empty and the image becomes ".bin~"; a dot in a folder name does not
    // count.
    const Case cases[] = {
        {"/work/Line1.HPX", "Line1", "/work/Line1.bin~"},
        {"/work/a.b.HPX", "a.b", "/work/a.b.bin~"},
        {"/work/noext", "", "/work/.bin~"},
        {"/work.d/noext", "", "/work.d/.bin~"},
    };
    for (const Case& c : cases) {
        CWX700Project project;
        project.SetFilePaths(QString::fromLatin1(c.path));
        EXPECT_EQ(project.GetPath(), QString::fromLatin1(c.path));
        EXPECT_EQ(project.GetName(), QString::fromLatin1(c.name));
        EXPECT_EQ(project.GetImagePath(), QString::fromLatin1(c.image));
    }
}

TEST_F(ProjectTest, ProjectFileRoundTrip)
{
    CWX700Project project;
    project.m_ModelId = 42;
    // 0 differs from the 1 that a file without this field gives, so a lost value would be noticed.
    project.m_ShowElementLabels = 0;
    for (quint16 id : {3, 1, 2})
        project.AddFrame(MakeFrame(id, id + 10, id + 20));
    CHMIFrame* frame = project.FindFrame(2);
    // The mixed order checks that names are numbered for each type separately: REG0, LED0, REG1.
    // The element class also occurs repeatedly, so later records refer back to the first one.
    for (quint32 type : {ElementRegister, ElementLamp, ElementRegister})
        frame->AddElement(new CTestElement(type));
    frame->GetElementList().GetAt(1)->SetRect(CRect{1, 2, 30, 40});
    project.m_LangDefine.m_Items.AddTail(new CLangDefineItem(0x0409, QStringLiteral("Microsoft Sans Serif")));
    CEventDefineItem event;
    event.m_Message = QStringLiteral("温度过高");
    event.m_Value = -5;
    project.m_EventDefine.m_Items.append(event);
    CDataTransItem transfer;
    transfer.m_Period = 25;
    project.m_DataTransList.m_Items.append(transfer);
    project.m_SysParam.m_Passwords[7] = 123456789;

    const QByteArray bytes = ProjectFileBytes(project);
    // The MFC record for a new class: the tag FFFF, schema 1, then the name length 0D00,
    // little-endian for 13, and the name. That makes 6 + 13 = 19 bytes before the first field.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("ffff01000d00") + "CWX700Project"));
    // The reader returns a project that the caller must delete.
    std::unique_ptr<CWX700Project> read(ReadProjectBytes(bytes));

    EXPECT_EQ(read->m_ModelId, 42u);
    EXPECT_EQ(read->m_ShowElementLabels, 0u);
    EXPECT_EQ(FrameNumbers(*read), (QList<quint16>{1, 2, 3}));
    for (const CHMIFrame* f : read->GetFrameList()) {
        EXPECT_EQ(f->GetName(), QStringLiteral("HMI%1").arg(f->GetID()));
        EXPECT_EQ(f->GetDesc(), QStringLiteral("画面 %1").arg(f->GetID()));
        EXPECT_EQ(f->GetPrev(), f->GetID() + 10);
        EXPECT_EQ(f->GetNext(), f->GetID() + 20);
    }
    const CElementList& elements = read->FindFrame(2)->GetElementList();
    ASSERT_EQ(elements.GetCount(), 3);
    EXPECT_EQ(elements.GetAt(0)->GetName(), QStringLiteral("REG0"));
    EXPECT_EQ(elements.GetAt(1)->GetName(), QStringLiteral("LED0"));
    EXPECT_EQ(elements.GetAt(1)->GetRect(), (CRect{1, 2, 30, 40}));
    EXPECT_EQ(elements.GetAt(2)->GetName(), QStringLiteral("REG1"));
    EXPECT_EQ(elements.GetAt(2)->GetRuntimeClass(), RUNTIME_CLASS(CTestElement));
    // One language was added but two are read, as a new project already holds one; the added entry
    // therefore sits at index 1.
    ASSERT_EQ(read->m_LangDefine.m_Items.GetCount(), 2);
    EXPECT_EQ(read->m_LangDefine.GetLangId(1), 0x0409);
    ASSERT_EQ(read->m_EventDefine.m_Items.size(), 1);
    EXPECT_EQ(read->m_EventDefine.m_Items[0].m_Message, QStringLiteral("温度过高"));
    EXPECT_EQ(read->m_EventDefine.m_Items[0].m_Value, -5);
    ASSERT_EQ(read->m_DataTransList.m_Items.size(), 1);
    EXPECT_EQ(read->m_DataTransList.m_Items[0].m_Period, 25u);
    EXPECT_EQ(read->m_SysParam.m_Passwords[7], 123456789u);
    // Writing what was read gives the same file.
    EXPECT_EQ(ProjectFileBytes(*read), bytes);
}

TEST_F(ProjectTest, UnusedPicturesAreDroppedOnSave)
{
    CWX700Project project;
    auto* picture = new CSingleColorBitmapLibItem;
    picture->m_Width = 9;
    picture->m_Height = 2;
    picture->m_Rows.SetSize(4);
    project.m_BitmapLib.AddItem(picture);
    // Called for its effect on the project: saving removes the unused picture from the library in
    // memory, not just from the file.
    ProjectFileBytes(project);
    EXPECT_TRUE(project.m_BitmapLib.m_SingleColorBitmapList.IsEmpty());
}

// A project file of an older (or newer) layout, written field by field: the
// root record, the version fields, then the default sub-records.
struct OldFile
{
    // The version number as written; the flags below decide separately which fields follow, so
    // both must be chosen to match.
    DWORD version;
    bool oldestReader;
    // Written only when oldestReader is set. A reader whose own version is lower has to refuse the
    // file.
    DWORD oldestReaderValue;
    bool labels;
    bool pictures;
    bool transfers;
};

// Saving a project would give only the current layout, so the fields are written one at a time.
// Their order is that of the file and must not change, as nothing in the stream marks where a
// field belongs.
QByteArray BuildFile(const OldFile& a_File)
{
    CWX700Project defaults;
    // May stay on the stack, as it is only written and never handed to an owner.
    CHMIFrame frame;
    frame.SetID(7);
    CSingleColorBitmapLib pictures;
    auto* picture = new CSingleColorBitmapLibItem;
    picture->m_Width = 8;
    picture->m_Height = 1;
    // No element refers to this picture, so its use count is set by hand.
    picture->m_RefCount = 1;
    picture->m_Rows.SetSize(1);
    pictures.AddItem(picture);
    CDataTransList transfers;
    transfers.m_Items.append(CDataTransItem());

    return StoreArchive([&](CArchive& ar) {
        // The root record goes in as raw bytes, because writing a project object would add its
        // current fields behind the class name.
        const QByteArray root = QByteArray::fromHex("ffff01000d00") + "CWX700Project";
        ar.Write(root.constData(), root.size());
        ar << a_File.version;
        if (a_File.oldestReader)
            ar << a_File.oldestReaderValue;
        // Read back as m_ModelId, a value unlikely to appear by chance if the fields were out of
        // step.
        ar << DWORD(77);
        if (a_File.labels)
            ar << DWORD(0);
        for (CPortCom& port : defaults.m_PortCom)
            port.Serialize(ar);
        defaults.m_PortCan.Serialize(ar);
        defaults.m_LangDefine.Serialize(ar);
        // The frame list is a count followed by that many objects.
        ar.WriteCount(1);
        ar.WriteObject(&frame);
        defaults.m_SysParam.Serialize(ar);
        defaults.m_EventDefine.Serialize(ar);
        if (a_File.pictures)
            pictures.Serialize(ar);
        if (a_File.transfers)
            transfers.Serialize(ar);
        // What a newer program might append; an older layout must not read it.
        ar << DWORD(0xFFFFFFFF) << DWORD(0xFFFFFFFF);
    });
}

TEST_F(ProjectTest, ReadsOlderAndCompatibleNewerFiles)
{
    // The last three members are the expected results. Labels come with version 2, pictures are
    // present from 4 and transfers from 5; a field that a layout lacks keeps its default: labels
    // 1, both lists empty.
    struct Case { const char* name; OldFile file; DWORD labels; int pictures; int transfers; };
    const Case cases[] = {
        {"version 1", {1, false, 0, false, false, false}, 1, 0, 0},
        {"version 2", {2, false, 0, true, false, false}, 0, 0, 0},
        {"version 4", {4, true, 4, true, true, false}, 0, 1, 0},
        {"version 5", {5, true, 5, true, true, true}, 0, 1, 1},
        {"version 6, oldest reader 5", {6, true, 5, true, true, true}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CWX700Project> read;
        // An exception here would mean a layout was refused or read out of step; the ASSERT then
        // stops before the empty pointer is used.
        ASSERT_NO_THROW(read.reset(ReadProjectBytes(BuildFile(c.file))));
        EXPECT_EQ(read->m_ModelId, 77u);
        EXPECT_EQ(read->m_ShowElementLabels, c.labels);
        EXPECT_EQ(FrameNumbers(*read), QList<quint16>{7});
        EXPECT_EQ(read->m_BitmapLib.m_SingleColorBitmapList.GetCount(), c.pictures);
        EXPECT_EQ(read->m_DataTransList.m_Items.size(), c.transfers);
    }
}

TEST_F(ProjectTest, RefusesAFileForANewerReader)
{
    // Version 6 alone is no reason to refuse, as the case with oldest reader 5 shows; here the
    // oldest reader is 6 too, which is beyond this program.
    const QByteArray bytes = BuildFile({6, true, 6, true, true, true});
    try {
        // The result is deleted at once, so that nothing leaks if the file is read after all.
        delete ReadProjectBytes(bytes);
        FAIL() << "file for a newer reader was read";
    } catch (const CNewerProjectException& e) {
        EXPECT_EQ(e.m_strMessage, QStringLiteral("此工程是由新版本软件创建的，请使用新版本软件"));
    }
}

// Stands in for the application's windows and for the current view at once, and records the
// messages and the modified flag instead of acting on them.
class CFakeView : public CMessageTarget, public IAppWindows
{
public:
    LRESULT SendMessage(UINT a_Message, WPARAM, LPARAM) override
    {
        m_Messages.append(a_Message);
        return 0;
    }
    // Null for the main window and the document, so only the view can receive what is sent.
    CMessageTarget* MainWindow() override { return nullptr; }
    CMessageTarget* CurrentView() override { return this; }
    CWX700Doc* ActiveDoc() override { return nullptr; }
    CWX700Project* ActiveProject() override { return g_CurrentProject; }
    void SetActiveDocModified(bool a_Modified) override { m_Modified = a_Modified; }
    void SetMainWindowTitle(const QString&) override {}

    QList<UINT> m_Messages;
    bool m_Modified = false;
};

TEST_F(ProjectTest, SwappingPortsTwiceRestoresTheProject)
{
    CWX700Project project;
    // The two ports get different settings, baud index 4 on one and parity index 2 on the other,
    // so the swap can be followed in both directions.
    project.m_PortCom[0].m_Used = 1;
    project.m_PortCom[0].m_BaudIndex = 4;
    project.m_PortCom[1].m_Used = 1;
    project.m_PortCom[1].m_ParityIndex = 2;
    project.m_SysParam.m_ControlAddr.m_Port = 0;
    CEventDefineItem event;
    event.m_Addr.m_Port = 1;
    project.m_EventDefine.m_Items.append(event);
    CDataTransItem transfer;
    transfer.m_SourceAddr.m_Port = 0;
    // Port 2 takes no part in the swap, so this address must stay as it is while the source
    // address moves from 0 to 1.
    transfer.m_DestAddr.m_Port = 2;
    project.m_DataTransList.m_Items.append(transfer);
    const QByteArray before = ProjectFileBytes(project);

    project.SwapPorts(0, 1);
    EXPECT_EQ(project.m_SysParam.m_ControlAddr.m_Port, 1);
    EXPECT_EQ(project.m_EventDefine.m_Items[0].m_Addr.m_Port, 0);
    EXPECT_EQ(project.m_DataTransList.m_Items[0].m_SourceAddr.m_Port, 1);
    EXPECT_EQ(project.m_DataTransList.m_Items[0].m_DestAddr.m_Port, 2);
    EXPECT_EQ(project.m_PortCom[0].m_ParityIndex, 2u);
    EXPECT_EQ(project.m_PortCom[1].m_BaudIndex, 4u);
    // The settings move but the port number belongs to the slot: each entry still carries its own
    // index.
    EXPECT_EQ(project.m_PortCom[0].m_PortNumber, 0u);
    EXPECT_EQ(project.m_PortCom[1].m_PortNumber, 1u);

    project.SwapPorts(0, 1);
    EXPECT_EQ(ProjectFileBytes(project), before);

    // Valid ports are 0 to 2. The byte comparison further down also shows that a refused call
    // changed nothing.
    EXPECT_THROW(project.SwapPorts(0, 3), std::invalid_argument);
    EXPECT_THROW(project.SwapPorts(-1, 1), std::invalid_argument);
    // Swapping a port with itself is allowed and has no effect.
    project.SwapPorts(2, 2);
    EXPECT_EQ(ProjectFileBytes(project), before);
}

TEST_F(ProjectTest, SwappingPortsOfTheCurrentProjectTellsTheView)
{
    CFakeView view;
    // Bound around the whole life of the project, so the view is still there when the project is
    // destroyed.
    CScopedAppWindows bound(&view);
    {
        CWX700Project project;
        g_CurrentProject = &project;
        project.SwapPorts(1, 0);
        EXPECT_TRUE(view.m_Modified);
        // The exact list fixes the order, tree before properties, and that each message is sent
        // once.
        EXPECT_EQ(view.m_Messages, (QList<UINT>{UM_REBUILD_TREE, UM_REFRESH_PROPS}));
    }
    EXPECT_EQ(g_CurrentProject, nullptr); // the project cleared its reference
}

} // namespace
