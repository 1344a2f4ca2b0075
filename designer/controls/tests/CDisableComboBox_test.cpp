/*
 * Checks how CDisableComboBox treats disabled items under keys, typed letters, mouse clicks, the
 * open list and calls from code. The fixture owns the combo and a spy on activated(), which shows
 * whether a choice was reported. Items are added and given their flags, an input is sent, and the
 * tests compare the current index, the spy and, for the open list, the highlighted row. The
 * table-driven tests reuse one combo, so they refill it and clear the spy for each row.
 */
#include "CDisableComboBox.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Items A, B, C with the given enabled flags, A selected.
class DisableComboTest : public ::testing::Test
{
protected:
    // Letters follow the item's position, so flags {1, 0, 1} give A, B, C with B disabled.
    // Showing, activating and focusing the combo lets it take keys and open its list as it would
    // for a user.
    void Build(std::initializer_list<int> a_Enabled)
    {
        int i = 0;
        for (int enabled : a_Enabled) {
            m_Combo.addItem(QString(QChar(u'A' + i)));
            m_Combo.EnableItem(i++, enabled);
        }
        m_Combo.setCurrentIndex(0);
        m_Combo.show();
        QApplication::setActiveWindow(&m_Combo);
        m_Combo.setFocus();
    }

    CDisableComboBox m_Combo;
    // Declared after the combo, whose address it takes, because members are built in order.
    QSignalSpy m_Activated{&m_Combo, &QComboBox::activated};
};

TEST_F(DisableComboTest, ItemDataBitZeroEnables)
{
    m_Combo.addItem("plain");  // added without data: disabled
    // 3 is binary 11 and 2 is binary 10: the bit above bit 0 must not count.
    m_Combo.addItem("on", 3);
    m_Combo.addItem("off", 2);
    EXPECT_FALSE(m_Combo.IsItemEnabled(0));
    EXPECT_TRUE(m_Combo.IsItemEnabled(1));
    EXPECT_FALSE(m_Combo.IsItemEnabled(2));
    EXPECT_TRUE(m_Combo.IsItemEnabled(3));   // past the end
    EXPECT_TRUE(m_Combo.IsItemEnabled(-1));  // taken unsigned
    m_Combo.EnableItem(0, 1);
    // There are only three items, so this index has none; the call must go through without harm.
    m_Combo.EnableItem(7, 0);
    EXPECT_TRUE(m_Combo.IsItemEnabled(0));
}

// One key press on a closed combo: the flags and start item before it, the selection and whether
// activated() is expected after it.
struct KeyCase
{
    const char* m_What;
    std::vector<int> m_Enabled;
    int m_Start;
    Qt::Key m_Key;
    int m_Selected;
    bool m_Notified;
};

TEST_F(DisableComboTest, KeyboardStepsOverDisabledItems)
{
    // A notification is expected only where the key's ordinary target is enabled. With {1, 0, 1}
    // and Down from 0 the target 1 is disabled, so the combo moves on to 2 without activated();
    // with {1, 1, 1} it stops at 1 and reports it.
    const KeyCase cases[] = {
        {"down skips a disabled item", {1, 0, 1}, 0, Qt::Key_Down, 2, false},
        {"down onto an enabled neighbour", {1, 1, 1}, 0, Qt::Key_Down, 1, true},
        {"right is down", {1, 0, 1}, 0, Qt::Key_Right, 2, false},
        {"down with nothing enabled after", {1, 0, 0}, 0, Qt::Key_Down, 0, false},
        {"down at the last item", {1, 1, 1}, 2, Qt::Key_Down, 2, false},
        {"up skips a disabled item", {1, 0, 1}, 2, Qt::Key_Up, 0, false},
        {"left is up", {1, 0, 1}, 2, Qt::Key_Left, 0, false},
        {"up with nothing enabled before", {0, 0, 1}, 2, Qt::Key_Up, 2, false},
        {"home onto a disabled first item", {0, 1, 1}, 2, Qt::Key_Home, 1, false},
        {"home onto an enabled first item", {1, 1, 1}, 2, Qt::Key_Home, 0, true},
        {"end onto a disabled last item", {1, 1, 0}, 0, Qt::Key_End, 1, false},
        {"end onto an enabled last item", {1, 1, 1}, 0, Qt::Key_End, 2, true},
        {"page down is swallowed", {1, 1, 1}, 0, Qt::Key_PageDown, 0, false},
        {"page up is swallowed", {1, 1, 1}, 2, Qt::Key_PageUp, 2, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.m_What);
        m_Combo.clear();
        int i = 0;
        for (int enabled : c.m_Enabled) {
            m_Combo.addItem(QString(QChar(u'A' + i)));
            m_Combo.EnableItem(i++, enabled);
        }
        m_Combo.setCurrentIndex(c.m_Start);
        // Cleared after the setup so that just the key press is counted.
        m_Activated.clear();
        QTest::keyClick(&m_Combo, c.m_Key);
        EXPECT_EQ(m_Combo.currentIndex(), c.m_Selected);
        EXPECT_EQ(m_Activated.size(), c.m_Notified ? 1 : 0);
        EXPECT_FALSE(m_Combo.view()->isVisible());
    }
}

TEST_F(DisableComboTest, TypedLetterDoesNotSelectADisabledItem)
{
    Build({1, 0, 1});
    QTest::keyClicks(&m_Combo, "b");
    EXPECT_EQ(m_Combo.currentIndex(), 0);
    QTest::keyClicks(&m_Combo, "c");
    EXPECT_EQ(m_Combo.currentIndex(), 2);
    EXPECT_EQ(m_Activated.size(), 1);
}

TEST_F(DisableComboTest, ClickOnADisabledItemInTheListIsSwallowed)
{
    Build({1, 0, 1});
    QTest::mouseClick(&m_Combo, Qt::LeftButton);
    QAbstractItemView* list = m_Combo.view();
    ASSERT_TRUE(list->isVisible());
    // The list ignores a release that follows its opening within a double-click time.
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    // visualRect() is in viewport coordinates, so the click goes to the viewport rather than the
    // list.
    const QPoint onB = list->visualRect(m_Combo.model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onB);
    QCoreApplication::processEvents();
    // The list has to stay open, since the next click picks C from it.
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(m_Combo.currentIndex(), 0);
    EXPECT_EQ(m_Activated.size(), 0);

    const QPoint onC = list->visualRect(m_Combo.model()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onC);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(m_Combo.currentIndex(), 2);
    ASSERT_EQ(m_Activated.size(), 1);
    EXPECT_EQ(m_Activated.last().at(0).toInt(), 2);
}

TEST_F(DisableComboTest, KeysInTheOpenListStepOverDisabledItems)
{
    // m_Highlighted is the row expected in the open list; the combo's own index must stay at
    // m_Start.
    const struct { const char* m_What; std::vector<int> m_Enabled; int m_Start; Qt::Key m_Key; int m_Highlighted; } cases[] = {
        {"down skips", {1, 0, 1, 1}, 0, Qt::Key_Down, 2},
        {"down onto a neighbour", {1, 1, 1, 1}, 0, Qt::Key_Down, 1},
        {"down with nothing enabled after", {1, 1, 0, 0}, 1, Qt::Key_Down, 1},
        {"up skips", {1, 0, 0, 1}, 3, Qt::Key_Up, 0},
        {"up with nothing enabled before", {0, 0, 1, 1}, 2, Qt::Key_Up, 2},
        {"home to the first enabled", {0, 0, 1, 1}, 3, Qt::Key_Home, 2},
        {"end to the last enabled", {1, 1, 0, 0}, 0, Qt::Key_End, 1},
        {"page down stays", {1, 1, 1, 1}, 0, Qt::Key_PageDown, 0},
        {"typed letter of a disabled item", {1, 0, 1, 1}, 0, Qt::Key_B, 0},
        {"typed letter of an enabled item", {1, 0, 1, 1}, 0, Qt::Key_D, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_What);
        m_Combo.clear();
        int i = 0;
        for (int enabled : c.m_Enabled) {
            m_Combo.addItem(QString(QChar(u'A' + i)));
            m_Combo.EnableItem(i++, enabled);
        }
        m_Combo.setCurrentIndex(c.m_Start);
        m_Combo.show();
        QApplication::setActiveWindow(&m_Combo);
        m_Combo.showPopup();
        QAbstractItemView* list = m_Combo.view();
        ASSERT_TRUE(list->isVisible());
        // The popup must open on the start item, or the step would be measured from the wrong row.
        ASSERT_EQ(list->currentIndex().row(), c.m_Start);
        m_Activated.clear();
        QTest::keyClick(list, c.m_Key);
        EXPECT_EQ(list->currentIndex().row(), c.m_Highlighted);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(m_Combo.currentIndex(), c.m_Start) << "the choice is made only on Enter";
        EXPECT_TRUE(m_Activated.isEmpty());
        m_Combo.hidePopup();
        QCoreApplication::processEvents();
    }
}

TEST_F(DisableComboTest, AChoiceEndingOnADisabledItemIsUndone)
{
    // The mouse resting on B highlights it in the open list; confirming it with Enter
    // puts A back and tells the parent the selection changed.
    Build({1, 0, 1});
    QTest::mouseClick(&m_Combo, Qt::LeftButton);
    QAbstractItemView* list = m_Combo.view();
    ASSERT_TRUE(list->isVisible());
    QTest::mouseMove(list->viewport(), list->visualRect(m_Combo.model()->index(1, 0)).center());
    QCoreApplication::processEvents();
    // Asserted because Enter proves nothing unless the disabled row is really highlighted.
    ASSERT_EQ(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_EQ(m_Combo.currentIndex(), 0);
    EXPECT_EQ(m_Combo.currentText(), "A");
    ASSERT_FALSE(m_Activated.isEmpty());
    // Only the last signal is checked, so an earlier one for B is allowed; the final word must be
    // item 0.
    EXPECT_EQ(m_Activated.last().at(0).toInt(), 0);
}

TEST_F(DisableComboTest, ProgrammaticSelectionNotifiesNobody)
{
    Build({1, 0, 1});
    // Code may select a disabled item; the skipping and undoing apply to user input.
    m_Combo.setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Combo.currentIndex(), 1);
    EXPECT_TRUE(m_Activated.isEmpty());
}

} // namespace
