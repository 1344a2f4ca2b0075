/*
 * Checks a handful of Qt's own texts before and after the Chinese translations are installed,
 * looking each one up by context and source text.
 */
#include "QtTranslations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Qt's standard buttons and file-dialog texts come out in Chinese once the
// translations are installed.
TEST(QtTranslations, QtsOwnTextsTurnChinese)
{
    // QCoreApplication keeps references to argc and argv, so both are declared first and outlive
    // it.
    int argc = 1;
    char name[] = "QtTranslations_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    // The English text before installation shows that the Chinese below comes from the installed
    // translations.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    ASSERT_TRUE(InstallQtChineseTranslations(application));
    const struct { const char* context; const char* text; QString chinese; } cases[] = {
        {"QPlatformTheme", "Cancel", QStringLiteral("取消")},
        {"QPlatformTheme", "OK", QStringLiteral("确定")},
        {"QPlatformTheme", "&Yes", QStringLiteral("是(&Y)")},
        {"QPlatformTheme", "&No", QStringLiteral("否(&N)")},
        {"QFileDialog", "&Open", QStringLiteral("打开(&O)")},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?", QStringLiteral("%1 已存在。\n您想要替换它吗？")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.text), c.chinese) << c.text;
}
