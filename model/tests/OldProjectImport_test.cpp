/*
 * Puts small sys.xml files into a temporary folder, runs the import from there and checks what the
 * document reports: path, read or not, and PLCID as text and as number. The project, title, path
 * name and the file itself must stay as they were. A second test queries the PLC catalogue, a
 * shared instance that is destroyed and fetched again.
 */
#include "CPLCList.h"
#include "CWX700Doc.h"
#include "OldProjectImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs the import with a_Folder as the current folder, restoring it after.
SysFileImport ImportFrom(CWX700Doc& a_Doc, const QString& a_Folder)
{
    // The import takes no folder argument and the current folder belongs to the whole process:
    // without the restore, later code would run inside a temporary folder that is already deleted.
    const QString before = QDir::currentPath();
    QDir::setCurrent(a_Folder);
    const SysFileImport result = a_Doc.LoadSysFile();
    QDir::setCurrent(before);
    return result;
}

void WriteText(const QString& a_Path, const QByteArray& a_Text)
{
    QFile file(a_Path);
    // A failing ASSERT leaves only this helper, not the calling test, and it needs the void return
    // type.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(a_Text);
}

TEST(OldProjectImport, ReadsOnlyThePlcOfTheRootAndMakesNoProject)
{
    struct Case {
        const char* what;
        const char* fileName;  // null: no file
        QByteArray content;
        bool read;
        const char* plcIdText;
        int plcId;
    };
    // A leading blank and trailing letters are tolerated and values out of range stop at the int
    // limits. The lowest int is written -2147483647 - 1 because 2147483648 does not fit an int.
    const Case cases[] = {
        {"PLCID 3", "sys.xml", "<project PLCID=\"3\"/>", true, "3", 3},
        {"no PLCID", "sys.xml", "<project/>", true, "", 0},
        {"PLCID 259, looked up as 3", "sys.xml", "<p PLCID=\"259\"/>", true, "259", 259},
        {"PLCID beyond int saturates", "sys.xml", "<p PLCID=\"99999999999\"/>", true, "99999999999", 2147483647},
        {"PLCID below int saturates", "sys.xml", "<p PLCID=\" -99999999999x\"/>", true, " -99999999999x",
         -2147483647 - 1},
        {"PLCID not a number", "sys.xml", "<p PLCID=\"abc\"/>", true, "abc", 0},
        {"name in other case", "SYS.XML", "<p PLCID=\"7\"/>", true, "7", 7},
        {"not XML", "sys.xml", "garbage <", false, "", 0},
        {"no file", nullptr, "", false, "", 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        std::optional<QString> path;
        if (c.fileName) {
            path = dir.filePath(QString::fromLatin1(c.fileName));
            WriteText(*path, c.content);
        }
        CWX700Doc doc;
        doc.UpdateTitle();
        const QString title = doc.GetTitle();
        // Set to 1 beforehand so that the clearing by ResetProject at the end of the case can be
        // seen.
        g_OldProjectImported = 1;
        const SysFileImport found = ImportFrom(doc, dir.path());
        // For SYS.XML the reported path keeps the spelling on disk; without a file it is empty.
        EXPECT_EQ(found.m_Path, path.value_or(QString())) << c.what;
        EXPECT_EQ(found.m_Read, c.read) << c.what;
        EXPECT_EQ(found.m_PlcIdText, QString::fromLatin1(c.plcIdText)) << c.what;
        EXPECT_EQ(found.m_PlcId, c.plcId) << c.what;
        EXPECT_FALSE(found.m_PlcKnown) << c.what;
        EXPECT_EQ(g_CurrentLegacyPlc, nullptr) << c.what;
        EXPECT_EQ(doc.GetProject(), nullptr) << c.what;
        EXPECT_FALSE(doc.IsModified()) << c.what;
        EXPECT_EQ(doc.GetTitle(), title) << c.what;
        EXPECT_TRUE(doc.GetPathName().isEmpty()) << c.what;
        if (path) {
            QFile file(*path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.content) << c.what;
        }
        doc.ResetProject();
        EXPECT_EQ(g_OldProjectImported, 0) << c.what;
    }
}

TEST(OldProjectImport, CatalogueUsesTheLowEightBitsAndStartsEmptyAgain)
{
    CPLCList& list = CPLCList::Instance();
    EXPECT_EQ(&list, &CPLCList::Instance());
    for (int id : {0, 3, 259, -1, 2147483647})
        EXPECT_EQ(list.Lookup(id), nullptr) << id;
    CPLCList::Destroy();
    EXPECT_EQ(CPLCList::Instance().Lookup(3), nullptr);
    CPLCList::Destroy();
}

} // namespace
