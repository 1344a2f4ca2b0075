#pragma once

#include "LocaleUtils.h"

#include <QString>
#include <QStringList>

class QComboBox;

// Combo-box chores of the dialogs and panels. Item data lives in Qt::UserRole. Searches
// for a whole item text compare without regard to case. A combo marked sorted keeps
// added strings in order (case-insensitive); inserting puts a string where it is told.
// Adding or inserting never changes the selection: a combo filled from empty has none.
// None of these notifies anybody: only a user's choice does (QComboBox::activated).

// CB_ERR: the failure answer of the searches and of a selection outside the items.
inline constexpr int kComboError = -1;

void SetComboSorted(QComboBox* a_Combo, bool a_Sorted);
bool IsComboSorted(const QComboBox* a_Combo);
// Adds the string: at its sorted place in a sorted combo, else at the end. Answers its index.
int ComboAddString(QComboBox* a_Combo, const QString& a_Text);
// Inserts the string at the index, at the end for -1. Answers its index.
int ComboInsertString(QComboBox* a_Combo, int a_Index, const QString& a_Text);
// The first item after a_StartAfter (-1: from the start, wrapping round) whose whole
// text equals a_Text; kComboError when none does.
int ComboFindStringExact(const QComboBox* a_Combo, int a_StartAfter, const QString& a_Text);
// Selects the index and answers it; an index outside the items clears the selection and
// answers kComboError.
int ComboSetCurSel(QComboBox* a_Combo, int a_Index);

// Adds every string in list order: inserted at the end with a_Insert (so list order
// holds in a sorted combo too), else added.
void FillComboFromList(QComboBox* a_Combo, const QStringList& a_List, bool a_Insert);
// Selects the index when it is below the item count (compared unsigned, so a negative
// index selects item 0), else item 0.
void SelectComboIndex(QComboBox* a_Combo, int a_Index);
// Selects the first item whose whole text equals the text; item 0 when none does.
void SelectComboString(QComboBox* a_Combo, const QString& a_Text);
// Selects the first item whose item data equals the value; item 0 when none does.
void SelectComboItemData(QComboBox* a_Combo, qint64 a_Value);
// The index of the first string of the list that an item matches, trying the strings in
// order; kComboError when none does or the list is empty.
int FindFirstComboString(const QComboBox* a_Combo, const QStringList& a_List);
// The text of the selected item; empty without a selection.
QString GetComboText(const QComboBox* a_Combo);
// The item data of the selected item; the fallback without a selection.
qint64 GetComboSelData(const QComboBox* a_Combo, qint64 a_Fallback);

// Empties the combo, fills it with the outline fonts of the language's character set
// and selects item 0 when there is one.
void FillFontCombo(QComboBox* a_Combo, LANGID a_LangId);
// The index of the face, or else of the first of its full names that the combo lists;
// kComboError when none is listed.
int FindFontInCombo(const QComboBox* a_Combo, const QString& a_Face);
// Selects the face, or else the first of its full names that the combo lists (a list
// may name a font by another of its names); item 0 when none is there. Answers the
// selection's result.
int SelectFontInCombo(QComboBox* a_Combo, const QString& a_Face);
// The same, trying the fallback face before item 0.
int SelectFontInCombo(QComboBox* a_Combo, const QString& a_Face, const QString& a_FallbackFace);
