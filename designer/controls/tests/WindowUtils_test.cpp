/*
 * Checks the window helpers on real Qt widgets that are never shown on screen. The text tests run
 * the same calls on an edit, a label and a button, so the helpers have to tell the widget kinds
 * apart. The command state test replaces the application's windows with a recording object, whose
 * project pointer decides which commands are enabled.
 */
#include "WindowUtils.h"

#include "CRecordingAppWindows.h"
#include "DesignerStrings.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

TEST(WindowUtils, ChildDialogFillsTheParentBelowItsCaption)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* dialog = new QWidget;
    CreateChildDialog(dialog, &parent);
    EXPECT_EQ(dialog->parentWidget(), &parent);
    // In a parent of 200 x 100 this leaves one pixel at the left, right and bottom and 20 at the
    // top: 200 - 2 = 198 and 100 - 20 - 1 = 79.
    EXPECT_EQ(dialog->geometry(), QRect(1, 20, 198, 79));
}

TEST(WindowUtils, WindowTexts)
{
    QLineEdit edit;
    QLabel label;
    QPushButton button;
    QWidget* windows[] = {&edit, &label, &button};
    for (QWidget* window : windows) {
        EXPECT_TRUE(IsWindowTextEmpty(window));
        SetTextIfEmpty(window, "42 dots");
        // The window has a text by now, so this call must change nothing.
        SetTextIfEmpty(window, "ignored");
        EXPECT_EQ(GetWindowTextString(window), "42 dots");
        // The leading digits count and the rest of the text is ignored; an empty text gives 0.
        EXPECT_EQ(GetWindowNumber(window), 42);
    }
    edit.clear();
    EXPECT_EQ(GetWindowNumber(&edit), 0);
    edit.setText("-7");
    EXPECT_EQ(GetWindowNumber(&edit), -7);
    SetWindowTextFromResource(&label, IDS_INPUT_OUT_OF_RANGE_CAPTION);
    EXPECT_EQ(label.text(), "输入越界");
    EXPECT_EQ(GetWindowTextString(nullptr), "");
}

TEST(WindowUtils, ShowingHidingAndEnabling)
{
    QWidget parent;
    auto* a = new QLineEdit(&parent);
    auto* b = new QLineEdit(&parent);
    auto* nested = new QLineEdit(b);
    EnableChildWindows(&parent, false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    // isEnabledTo(b) leaves out b's own disabled state, which isEnabled() would include.
    EXPECT_TRUE(nested->isEnabledTo(b));  // only direct children change
    EnableChildWindows(&parent, true);
    EXPECT_TRUE(a->isEnabled());

    EXPECT_TRUE(IsWindowShown(a));  // not hidden itself, though its parent is not shown
    HideWindowIfVisible(a);
    EXPECT_FALSE(IsWindowShown(a));
    ShowOrHideWindow(a, true);
    EXPECT_TRUE(IsWindowShown(a));
    EXPECT_FALSE(IsWindowShown(nullptr));
    // A null window must be accepted without a crash.
    ShowWindowIfHidden(nullptr);
}

TEST(WindowUtils, EnterAndEscAreTheWizardsKeys)
{
    const struct { Qt::Key m_Key; QEvent::Type m_Type; bool m_Result; } cases[] = {
        {Qt::Key_Return, QEvent::KeyPress, true},  {Qt::Key_Enter, QEvent::KeyPress, true},
        {Qt::Key_Escape, QEvent::KeyPress, true},  {Qt::Key_Space, QEvent::KeyPress, false},
        {Qt::Key_Return, QEvent::KeyRelease, false},
    };
    for (const auto& c : cases) {
        QKeyEvent event(c.m_Type, c.m_Key, Qt::NoModifier);
        EXPECT_EQ(IsEnterOrEscKey(&event), c.m_Result) << c.m_Key;
    }
}

TEST(WindowUtils, CommandStateFollowsTheProject)
{
    QAction withProject, withoutProject;
    CRecordingAppWindows windows;
    // Declared after windows, so the binding ends before the object it refers to is destroyed.
    CScopedAppWindows bound(&windows);
    UpdateUIIfProject(&withProject);
    UpdateUIIfNoProject(&withoutProject);
    EXPECT_FALSE(withProject.isEnabled());
    EXPECT_TRUE(withoutProject.isEnabled());

    // Not a real project: the address only has to differ from null and must not be dereferenced.
    windows.m_pProject = reinterpret_cast<CWX700Project*>(quintptr{0x10});
    UpdateUIIfProject(&withProject);
    UpdateUIIfNoProject(&withoutProject);
    EXPECT_TRUE(withProject.isEnabled());
    EXPECT_FALSE(withoutProject.isEnabled());
}

TEST(WindowUtils, ToolTipIsTheSecondLineOfTheCommandText)
{
    EXPECT_EQ(ToolTipTextFromResource(IDS_CMD_NEW_PROJECT), "新建工程");
    EXPECT_EQ(ToolTipTextFromResource(IDS_INPUT_OUT_OF_RANGE_CAPTION), "输入越界");  // no line break: the whole text
}

} // namespace
