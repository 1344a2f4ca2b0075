// Closing a project takes the designer's copied elements off the clipboard
// and leaves anything else there alone.
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ClipboardFormat.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "document_clipboard_test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

} // namespace

TEST(DocumentClipboard, ResetProjectReleasesOnlyTheDesignersElements)
{
    App();
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case { const char* name; const char* format; bool released; };
    const Case cases[] = {
        {"copied elements", kGraphElementMimeType, true},
        {"another program's text", "text/plain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(c.format), QByteArray("record"));
        clipboard->setMimeData(data);
        CWX700Doc doc;
        doc.SetProject(new CWX700Project);
        doc.ResetProject();
        const QMimeData* after = clipboard->mimeData();
        EXPECT_EQ(after && after->hasFormat(QString::fromLatin1(c.format)), !c.released);
    }
}
