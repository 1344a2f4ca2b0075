#include "AppDir.h"
#include "ElementClasses.h"
#include "ModelClasses.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// The tests work on a copy of the installed library, so that one may damage
// a file of it.
void CopyFolder(const QString& a_From, const QString& a_To)
{
    QDirIterator files(a_From, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = a_To + file.mid(a_From.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// One application for the whole test program, on the offscreen platform,
// with the project classes registered.
class DialogsTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "dialogs_test";
        static char* argv[] = {name, nullptr};
        m_App = std::make_unique<QApplication>(argc, argv);
        RegisterModelClasses();
        RegisterElementClasses();
        CopyFolder(GetAppDir(true) + QStringLiteral("lib"), m_AppDir.filePath(QStringLiteral("lib")));
        SetAppDirOverride(m_AppDir.path());
    }
    void TearDown() override
    {
        SetAppDirOverride(QString());
        m_App.reset();
    }

private:
    std::unique_ptr<QApplication> m_App;
    QTemporaryDir m_AppDir;
};

const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new DialogsTestEnvironment);

} // namespace
