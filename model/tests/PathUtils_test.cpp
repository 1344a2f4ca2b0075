/*
 * Checks the path helpers in three steps: cutting path strings, which touches no disk, then
 * testing for and creating folders in a temporary directory, then opening files. The open helpers
 * return false on failure and report the reason through the bound message sink, where a recording
 * sink collects it, so the tests compare both the result and the exact texts.
 */
#include "PathUtils.h"
#include "CRecordingMessageSink.h"


#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(PathUtils, CuttingPaths)
{
    // Stripping without the separator turns "/x" into an empty string, while keeping it leaves
    // "/". A path without any slash is not cut at all, and the whole of it counts as the file
    // name.
    const struct { const char* m_Path; const char* m_Stripped; const char* m_Kept; const char* m_Name; } cases[] = {
        {"/opt/km510/KM510", "/opt/km510", "/opt/km510/", "KM510"},
        {"/opt/km510/", "/opt/km510", "/opt/km510/", ""},
        {"project.HPX", "project.HPX", "project.HPX", "project.HPX"},
        {"/x", "", "/", "x"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        QString stripped = c.m_Path;
        StripLastPathPart(stripped, false);
        QString kept = c.m_Path;
        StripLastPathPart(kept, true);
        EXPECT_EQ(stripped, c.m_Stripped) << c.m_Path;
        EXPECT_EQ(kept, c.m_Kept) << c.m_Path;
        EXPECT_EQ(GetFileNamePart(c.m_Path), c.m_Name) << c.m_Path;
    }

    QString folder = "/a/b";
    AppendBackslash(folder);
    EXPECT_EQ(folder, "/a/b/");
    // A second call must not add another slash, so callers need not check for one first.
    AppendBackslash(folder);
    EXPECT_EQ(folder, "/a/b/");
}

TEST(PathUtils, ExistenceAndFolderCreation)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.filePath("demo.HPX");
    // Opening for writing creates the file; the unnamed QFile closes it again at the end of the
    // statement.
    QFile(file).open(QIODevice::WriteOnly);

    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(root.path()));
    // The last part may hold * and ?, matched against the folder's entries: "demo.?PX" finds
    // demo.HPX.
    EXPECT_TRUE(FileExists(root.filePath("*.HPX")));
    EXPECT_TRUE(FileExists(root.filePath("demo.?PX")));
    EXPECT_FALSE(FileExists(root.filePath("*.zk")));
    EXPECT_FALSE(FileExists(root.filePath("other.HPX")));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(PathExists(root.path()));
    EXPECT_FALSE(PathExists(root.filePath("none")));

    // An existing folder counts as success, so the call can be repeated.
    EXPECT_TRUE(EnsureDirectory(root.path()));
    EXPECT_TRUE(EnsureDirectory(root.filePath("new")));
    EXPECT_TRUE(QDir(root.filePath("new")).exists());
    EXPECT_FALSE(EnsureDirectory(root.filePath("missing/child")));  // one level only
    EXPECT_FALSE(EnsureDirectory(""));
}

TEST(PathUtils, OpeningReportsFailuresThroughTheSink)
{
    QTemporaryDir root;
    CRecordingMessageSink sink;
    // Must outlive the calls below: the helpers take no sink argument and find the bound one
    // themselves.
    CScopedMessageSink bound(&sink);

    QFile file;
    const QString path = root.filePath("out.bin");
    ASSERT_TRUE(OpenFileForWrite(file, path));
    file.write("old content");
    file.close();
    ASSERT_TRUE(OpenFileForWrite(file, path));  // created anew
    file.write("new");
    file.close();
    ASSERT_TRUE(OpenFileForRead(file, path));
    // The shorter text shows that the second open dropped the old content; otherwise "new" would
    // be followed by the rest of "old content".
    EXPECT_EQ(file.readAll(), "new");
    file.close();
    EXPECT_TRUE(sink.m_Messages.isEmpty());

    const QString missing = root.filePath("missing.HPX");
    EXPECT_FALSE(OpenFileForRead(file, missing));
    EXPECT_FALSE(OpenFileForWrite(file, root.filePath("no/such/folder.bin")));
    // One message for each failed open, in the order of the calls.
    ASSERT_EQ(sink.m_Messages.size(), 2);
    EXPECT_EQ(sink.m_Messages[0].m_Text, QStringLiteral("未找到文件 %1。").arg(missing));
    EXPECT_TRUE(sink.m_Messages[1].m_Text.startsWith(QStringLiteral("无法打开文件 ")));
    EXPECT_TRUE(sink.m_Messages[1].m_Text.contains("folder.bin"));

    // Only regular files are read: a FIFO would wait for a writer for ever.
    sink.m_Messages.clear();
    const QString fifo = root.filePath("driver.bin");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(OpenFileForRead(file, fifo));
    // A folder is refused with the same text as the FIFO.
    EXPECT_FALSE(OpenFileForRead(file, root.path()));
    ASSERT_EQ(sink.m_Messages.size(), 2);
    EXPECT_EQ(sink.m_Messages[0].m_Text, QStringLiteral("无法打开文件 %1：不是普通文件").arg(fifo));
    EXPECT_EQ(sink.m_Messages[1].m_Text, QStringLiteral("无法打开文件 %1：不是普通文件").arg(root.path()));
}

} // namespace
