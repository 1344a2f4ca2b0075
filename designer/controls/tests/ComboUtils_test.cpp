/*
 * Checks helpers that fill combo boxes, search them and select in them, by the index or text each
 * leaves behind. The FilledCombo fixture supplies four items with data and a spy on the activated
 * signal, while the other tests build their own combos. Two kinds of miss are kept apart: the
 * selection helpers fall back to the first item, whereas the searches and ComboSetCurSel() report
 * kComboError.
 */
#include "ComboUtils.h"

#include "ComboItems.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>

namespace {

TEST(ComboUtils, FillingKeepsListOrderOnlyWhenInserting)
{
    // Out of order on purpose, so that a sorted result (A, b, c) differs from the kept order (b,
    // A, c).
    const QStringList list{"b", "A", "c"};
    QComboBox sorted;
    SetComboSorted(&sorted, true);
    FillComboFromList(&sorted, list, false);
    EXPECT_EQ(ComboItems(sorted), (QStringList{"A", "b", "c"}));

    QComboBox inserted;
    SetComboSorted(&inserted, true);
    FillComboFromList(&inserted, list, true);
    EXPECT_EQ(ComboItems(inserted), list);

    QComboBox plain;
    FillComboFromList(&plain, list, false);
    EXPECT_EQ(ComboItems(plain), list);

    for (QComboBox* combo : {&sorted, &inserted, &plain})
        EXPECT_EQ(combo->currentIndex(), -1) << "filling selects nothing";
    plain.setCurrentIndex(1);
    ComboAddString(&plain, "d");
    EXPECT_EQ(plain.currentIndex(), 1);
}

class FilledCombo : public ::testing::Test
{
protected:
    FilledCombo()
    {
        // "beta" and "BETA" differ only in case, so a search that ignores case has two hits, at 1
        // and 3. The item data run from 10 to 40.
        const char* items[] = {"Alpha", "beta", "Gamma", "BETA"};
        for (int i = 0; i < 4; ++i)
            m_Combo.addItem(items[i], 10 * (i + 1));
    }
    QComboBox m_Combo;
    // Declared after m_Combo, whose address it takes. Qt sends activated for a choice by the user,
    // not for setCurrentIndex().
    QSignalSpy m_Activated{&m_Combo, &QComboBox::activated};
};

TEST_F(FilledCombo, SelectionsFallBackToTheFirstItem)
{
    // Valid indexes are 0 to 3. The one just past the end and -1 both select item 0 instead of
    // clearing the selection.
    const struct { int m_Index; int m_Selected; } byIndex[] = {{2, 2}, {3, 3}, {4, 0}, {5, 0}, {-1, 0}};
    for (const auto& c : byIndex) {
        SelectComboIndex(&m_Combo, c.m_Index);
        EXPECT_EQ(m_Combo.currentIndex(), c.m_Selected) << c.m_Index;
    }
    // "BETA" finds item 1, not the exact spelling at 3: case is ignored and the first hit wins.
    // "Bet" is only the beginning of an item and does not match.
    const struct { const char* m_Text; int m_Selected; } byText[] = {
        {"gamma", 2}, {"BETA", 1}, {"Bet", 0}, {"", 0},
    };
    for (const auto& c : byText) {
        SelectComboString(&m_Combo, c.m_Text);
        EXPECT_EQ(m_Combo.currentIndex(), c.m_Selected) << c.m_Text;
    }
    SelectComboItemData(&m_Combo, 30);
    EXPECT_EQ(m_Combo.currentIndex(), 2);
    SelectComboItemData(&m_Combo, 99);
    EXPECT_EQ(m_Combo.currentIndex(), 0);
    EXPECT_TRUE(m_Activated.isEmpty()) << "a programmatic selection notifies nobody";
}

TEST_F(FilledCombo, SearchesAndReads)
{
    EXPECT_EQ(ComboFindStringExact(&m_Combo, -1, "beta"), 1);
    // The search begins behind the given index: after 1 it reaches "BETA" at 3, and -1 starts it
    // at the first item.
    EXPECT_EQ(ComboFindStringExact(&m_Combo, 1, "beta"), 3);
    EXPECT_EQ(ComboFindStringExact(&m_Combo, 3, "beta"), 1);  // wraps round
    EXPECT_EQ(ComboFindStringExact(&m_Combo, -1, "delta"), kComboError);

    // The order of the wanted names decides, not that of the combo: "gamma" at 2 wins over "alpha"
    // at 0 because it is named earlier.
    EXPECT_EQ(FindFirstComboString(&m_Combo, {"delta", "gamma", "alpha"}), 2);
    EXPECT_EQ(FindFirstComboString(&m_Combo, {"delta"}), kComboError);
    EXPECT_EQ(FindFirstComboString(&m_Combo, {}), kComboError);

    m_Combo.setCurrentIndex(-1);
    EXPECT_EQ(GetComboText(&m_Combo), "");
    // The last argument is the answer when nothing is selected.
    EXPECT_EQ(GetComboSelData(&m_Combo, -7), -7);
    m_Combo.setCurrentIndex(2);
    EXPECT_EQ(GetComboText(&m_Combo), "Gamma");
    EXPECT_EQ(GetComboSelData(&m_Combo, -7), 30);

    EXPECT_EQ(ComboSetCurSel(&m_Combo, 9), kComboError);
    // An index out of range also clears the selection, which was at 2 before the call.
    EXPECT_EQ(m_Combo.currentIndex(), -1);
}

TEST(ComboUtils, FontComboListsTheLanguagesFonts)
{
    QComboBox combo;
    combo.addItem("stale");
    FillFontCombo(&combo, 0x0804);
    EXPECT_FALSE(ComboItems(combo).contains("stale"));
    EXPECT_TRUE(ComboItems(combo).contains("宋体"));
    EXPECT_FALSE(ComboItems(combo).contains("Microsoft Sans Serif"));
    // Filling with fonts selects the first one, unlike FillComboFromList(), which leaves nothing
    // selected.
    EXPECT_EQ(combo.currentIndex(), 0);

    FillFontCombo(&combo, 0x0409);
    EXPECT_TRUE(ComboItems(combo).contains("Microsoft Sans Serif"));
}

TEST(ComboUtils, FontSelectionFindsAFaceByItsFullNames)
{
    QComboBox combo;
    for (const char* item : {"Other", "AR PL UMing CN", "Microsoft Sans Serif", "@AR PL UMing CN"})
        combo.addItem(item);

    // The face is tried by its own name, then by its full name, then the fallback in the same way,
    // and last comes item 0. "No Such Face" with "宋体" as fallback thus ends at "AR PL UMing CN",
    // index 1.
    const struct { const char* m_Face; const char* m_Fallback; int m_Selected; } cases[] = {
        {"microsoft sans serif", nullptr, 2},   // the face itself, in another case
        {"宋体", nullptr, 1},                   // not listed: found by its full name
        {"No Such Face", nullptr, 0},
        {"No Such Face", "宋体", 1},
        {"No Such Face", "No Other Face", 0},
        {"DejaVu Sans Mono", "Microsoft Sans Serif", 2},
        {"@宋体", nullptr, 3},                  // a vertical face by its full name with '@'
    };
    for (const auto& c : cases) {
        const int result = c.m_Fallback ? SelectFontInCombo(&combo, c.m_Face, c.m_Fallback)
                                        : SelectFontInCombo(&combo, c.m_Face);
        EXPECT_EQ(result, c.m_Selected) << c.m_Face;
        EXPECT_EQ(combo.currentIndex(), c.m_Selected) << c.m_Face;
    }

    // Without items there is no first one to fall back to, so the result is the error value.
    QComboBox empty;
    EXPECT_EQ(SelectFontInCombo(&empty, "宋体"), kComboError);
}

} // namespace
