// Closing a project takes the designer's own copied elements off the
// clipboard and leaves anything else there alone, also the elements another
// running designer copied.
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
    // QGuiApplication refers to argc and argv for as long as it lives, so they are static like the
    // application itself.
    static int argc = 1;
    static char name[] = "document_clipboard_test";
    static char* argv[] = {name, nullptr};
    // The platform plugin is chosen while the application is constructed, so the variable must be
    // set first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

} // namespace

TEST(DocumentClipboard, ResetProjectReleasesOnlyTheDesignersElements)
{
    App();
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case { const char* name; const char* format; QByteArray owner; bool released; };
    // Release takes both the element format and an owner equal to this process's mark. The other
    // rows each break one of the two, for instance with one character added to the mark.
    const Case cases[] = {
        {"copied elements", kGraphElementMimeType, OwnClipboardMark(), true},
        {"another running designer's elements", kGraphElementMimeType, OwnClipboardMark() + "0", false},
        {"elements without an owner", kGraphElementMimeType, QByteArray(), false},
        {"another program's text", "text/plain", OwnClipboardMark(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(c.format), QByteArray("record"));
        if (!c.owner.isEmpty())
            data->setData(QLatin1String(kGraphElementOwnerMimeType), c.owner);
        // The clipboard takes ownership of the data, so the test doesn't delete it.
        clipboard->setMimeData(data);
        CWX700Doc doc;
        doc.SetProject(new CWX700Project);
        doc.ResetProject();
        // An emptied clipboard may give null, which counts as released.
        const QMimeData* after = clipboard->mimeData();
        EXPECT_EQ(after && after->hasFormat(QString::fromLatin1(c.format)), !c.released);
    }
}
