/*
 * Drives widgets with simulated mouse and key events from QTest, so a test passes through the same
 * event handling as real input.
 */
#include "UserInput.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// A failed ASSERT only returns from this function, so the caller's test goes on unless it checks
// for the failure.
void ChooseEntry(QComboBox* a_pCombo, const QString& a_Text)
{
    const int index = a_pCombo->findText(a_Text);
    ASSERT_GE(index, 0) << a_Text.toStdString();
    QTest::mouseClick(a_pCombo, Qt::LeftButton);
    QAbstractItemView* list = a_pCombo->view();
    // The popup must be on screen before it can take keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // Only marks the row in the popup; Return then commits it.
    list->setCurrentIndex(a_pCombo->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

void TypeInto(QWidget* a_pEdit, const QString& a_Text)
{
    QTest::mouseClick(a_pEdit, Qt::LeftButton);
    QTest::keyClick(a_pEdit, Qt::Key_End);
    QTest::keyClick(a_pEdit, Qt::Key_Home, Qt::ShiftModifier);
    // keyClicks would send nothing for an empty text and leave the old text selected.
    if (a_Text.isEmpty())
        QTest::keyClick(a_pEdit, Qt::Key_Backspace);
    else
        QTest::keyClicks(a_pEdit, a_Text);
}

void TypeAndLeave(QWidget* a_pEdit, const QString& a_Text)
{
    TypeInto(a_pEdit, a_Text);
    QTest::keyClick(a_pEdit, Qt::Key_Tab);
}

void PressSpace(QWidget* a_pButton)
{
    a_pButton->setFocus();
    QTest::keyClick(a_pButton, Qt::Key_Space);
}

void ClickSpin(QWidget* a_pSpin, bool a_Up, int a_Times)
{
    // With a height of 20, up clicks at y = 5 and down at y = 15.
    const QPoint point(a_pSpin->width() / 2, a_Up ? a_pSpin->height() / 4 : a_pSpin->height() * 3 / 4);
    for (int i = 0; i < a_Times; ++i)
        QTest::mouseClick(a_pSpin, Qt::LeftButton, {}, point);
}
