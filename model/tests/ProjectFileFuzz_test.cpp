/*
 * Builds one valid project file in memory, damages it and opens the result through the document.
 * The damage is of two kinds: cut or altered bytes of a file rich in record kinds, and well-formed
 * files holding geometry or picture sizes out of range. The tests share one helper that writes the
 * bytes to disk, opens them and returns the result with the messages shown. A refused file must
 * leave no project and give exactly one message, an accepted one none.
 */
#include "CHMIFrame.h"
#include "CRecordingMessageSink.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ProjectTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <random>

// Damaged project files must be refused cleanly, never crash or leak; run
// under AddressSanitizer and UBSan.

namespace {

const QString kOpenFailed = QStringLiteral("打开工程失败");
const QString kNewerVersion = QStringLiteral("此工程是由新版本软件创建的，请使用新版本软件");

// SetUp builds the valid bytes anew for each test; the tests change copies and leave m_Valid as it
// is.
class ProjectFileFuzzTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterProjectTestClasses();
        m_Valid = ProjectFileBytes(*RichProject());
        m_Path = m_Dir.filePath(QStringLiteral("fuzz.HPX"));
    }

    // A project using every record kind of the file: several frames with
    // elements (classes referenced again), languages, events, transfers and a
    // picture that an element uses.
    static std::unique_ptr<CWX700Project> RichProject()
    {
        auto project = std::make_unique<CWX700Project>();
        auto* picture = new CSingleColorBitmapLibItem;
        picture->m_Width = 9;
        picture->m_Height = 2;
        // A row takes whole bytes: 9 dots need 2 bytes, and 2 rows make 4.
        picture->m_Rows.SetSize(4);
        picture->m_Rows.SetAt(0, 0x81);
        // The library takes over the picture; the number it returns is what elements store to
        // refer to it.
        const quint32 pictureId = project->m_BitmapLib.AddItem(picture);
        project->m_PortCom[0].m_Used = 1;
        project->m_PortCan.m_Used = 1;
        for (quint16 id : {1, 2, 3}) {
            auto* frame = new CHMIFrame;
            frame->SetID(id);
            frame->SetDesc(QStringLiteral("画面"));
            // The loop counter serves as element type, so each frame holds types 0, 1 and 2.
            for (int i = 0; i < 3; ++i)
                frame->AddElement(new CTestElement(static_cast<quint32>(i)));
            auto* user = new CPictureUserElement;
            user->SetType(ElementPicture);
            user->m_PictureId = pictureId;
            // Without an element that uses it, the picture would be dropped on saving and its
            // record would go untested.
            frame->AddElement(user);
            project->AddFrame(frame);
        }
        project->m_LangDefine.m_Items.AddTail(new CLangDefineItem(0x0804, QStringLiteral("宋体")));
        CEventDefineItem event;
        event.m_Message = QStringLiteral("alarm");
        project->m_EventDefine.m_Items.append(event);
        project->m_DataTransList.m_Items.append(CDataTransItem());
        return project;
    }

    // Opens the bytes as a project file: 1 or 0, and the messages shown.
    int Open(const QByteArray& a_Bytes, QStringList& a_Messages, int* a_Pictures = nullptr)
    {
        // A new file each time: truncating the old one makes the file system flush it.
        QFile::remove(m_Path);
        QFile file(m_Path);
        file.open(QIODevice::WriteOnly);
        file.write(a_Bytes);
        file.close();
        // The sink lives for this one open, so the texts returned belong to these bytes alone.
        CRecordingMessageSink sink;
        CScopedMessageSink bound(&sink);
        CWX700Doc doc;
        const int result = doc.OnOpenDocument(m_Path);
        a_Messages = sink.Texts();
        if (a_Pictures && doc.GetProject())
            *a_Pictures = int(doc.GetProject()->m_BitmapLib.m_SingleColorBitmapList.GetCount());
        // Holds for every input: a project exists exactly when the open succeeded.
        EXPECT_EQ(doc.GetProject() != nullptr, result == 1);
        return result;
    }

    QTemporaryDir m_Dir;
    QString m_Path;
    QByteArray m_Valid;
};

TEST_F(ProjectFileFuzzTest, TheValidFileOpens)
{
    QStringList messages;
    int pictures = 0;
    EXPECT_EQ(Open(m_Valid, messages, &pictures), 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(pictures, 1); // the picture library is part of what is damaged below
}

TEST_F(ProjectFileFuzzTest, EveryTruncationIsRefused)
{
    // Runs from the empty file up to one byte short of the whole, so even a missing last byte must
    // be noticed.
    for (qsizetype length = 0; length < m_Valid.size(); ++length) {
        QStringList messages;
        ASSERT_EQ(Open(m_Valid.left(length), messages), 0) << "length " << length;
        ASSERT_EQ(messages, QStringList{kOpenFailed}) << "length " << length;
    }
}

TEST_F(ProjectFileFuzzTest, RandomByteChangesOpenOrAreRefused)
{
    // A fixed seed repeats the same changes in each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<qsizetype> offset(0, m_Valid.size() - 1);
    // Starts at 1 because XOR with 0 would leave the byte as it was.
    std::uniform_int_distribution<int> flip(1, 255);
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = m_Valid;
        // Cycles through 1, 2 and 3 changed bytes in a file.
        const int changes = 1 + i % 3;
        for (int c = 0; c < changes; ++c)
            bytes[offset(random)] ^= static_cast<char>(flip(random));
        QStringList messages;
        // Both outcomes are allowed, since a changed byte inside a text or a plain number still
        // gives a readable file. What is checked is that the messages fit the result.
        if (Open(bytes, messages) == 0) {
            ++refused;
            ASSERT_EQ(messages.size(), 1);
            // A change may also hit the version fields, hence the second text.
            ASSERT_TRUE(messages[0] == kOpenFailed || messages[0] == kNewerVersion) << qPrintable(messages[0]);
        } else {
            ASSERT_TRUE(messages.isEmpty());
        }
    }
    // Shows that the changes do reach checked parts of the file; if all 3000 opened, the loop
    // would prove little.
    EXPECT_GT(refused, 0);
}

// One frame holding one element of the given geometry.
QByteArray ProjectWithElement(qint32 a_Left, qint32 a_Top, qint32 a_Width, qint32 a_Height)
{
    CWX700Project project;
    auto* frame = new CHMIFrame;
    frame->SetID(1);
    auto* element = new CTestElement;
    element->SetLeft(a_Left);
    element->SetTop(a_Top);
    element->SetWidth(a_Width);
    element->SetHeight(a_Height);
    frame->AddElement(element);
    project.AddFrame(frame);
    return ProjectFileBytes(project);
}

TEST_F(ProjectFileFuzzTest, ElementGeometryOutsideEveryPanelIsRefused)
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    // The table bounds each field by itself: left and top from 0 to 255, width and height from 0
    // to 256. Their sum is not bounded: 200 + 100 = 300 still opens. The extreme rows would
    // overflow a 32-bit int if a check added position and size first.
    const struct {
        qint32 left, top, width, height;
        bool opens;
    } cases[] = {
        {0, 0, 0, 0, true},          // a text not laid out yet
        {0, 0, 256, 256, true},      // the largest panel, filled
        {255, 255, 1, 1, true},      // the last dot
        {200, 10, 100, 8, true},     // reaches past the last dot: cut when compiled
        {-1, 0, 8, 8, false},
        {0, -1, 8, 8, false},
        {0, 0, -1, 8, false},
        {0, 0, 8, -8, false},
        {256, 0, 8, 8, false},       // starts beyond the last dot
        {0, 256, 8, 8, false},
        {0, 0, 257, 8, false},       // wider than any panel
        {0, 0, 8, 257, false},
        {kMax, kMax, kMax, kMax, false},
        {kMin, kMin, kMin, kMin, false},
    };
    for (const auto& c : cases) {
        QStringList messages;
        const int opened = Open(ProjectWithElement(c.left, c.top, c.width, c.height), messages);
        EXPECT_EQ(opened == 1, c.opens) << c.left << " " << c.top << " " << c.width << " " << c.height;
        EXPECT_EQ(messages, c.opens ? QStringList() : QStringList{kOpenFailed}) << c.left << " " << c.width;
    }
}

TEST_F(ProjectFileFuzzTest, PictureLargerThanARecordHoldsIsRefused)
{
    // Each side may reach 65535, the largest 16-bit value, and 65536 is one too many. In the last
    // case the product of the sides does not fit 32 bits either, so the sides have to be checked
    // before they are multiplied.
    for (const auto& [width, height, opens] : {std::tuple{65535u, 1u, true}, std::tuple{1u, 65535u, true},
                                               std::tuple{65536u, 1u, false}, std::tuple{1u, 65536u, false},
                                               std::tuple{0xFFFFFFFFu, 0xFFFFFFFFu, false}}) {
        CWX700Project project;
        auto* picture = new CSingleColorBitmapLibItem;
        picture->m_Width = width;
        picture->m_Height = height;
        // One byte of row data in every case, so the outcome depends on width and height alone.
        picture->m_Rows.SetSize(1);
        const quint32 id = project.m_BitmapLib.AddItem(picture);
        auto* frame = new CHMIFrame;
        frame->SetID(1);
        // Keeps the picture in the file: saving drops pictures that no element uses, and the
        // oversized ones would then never be read.
        auto* user = new CPictureUserElement;
        user->m_PictureId = id;
        frame->AddElement(user);
        project.AddFrame(frame);
        QStringList messages;
        EXPECT_EQ(Open(ProjectFileBytes(project), messages) == 1, opens) << width << " x " << height;
        EXPECT_EQ(messages, opens ? QStringList() : QStringList{kOpenFailed}) << width << " x " << height;
    }
}

} // namespace
