/*
 * Fills, searches and selects in plain QComboBox objects and answers with item indexes. New
 * strings go in through InsertKeepingSelection, text lookups rest on ComboFindStringExact and the
 * Select routines on ComboSetCurSel. The only state kept is the sorted mark, a dynamic property on
 * the combo itself. Font searches look at what the combo lists at that moment, so it has to be
 * filled before a face is selected.
 */
#include "ComboUtils.h"

#include "FontUtils.h"

#include <QComboBox>

namespace {

const char* const kSortedProperty = "kmSorted";

// Adding strings never selects one, so a combo stays without a selection until
// one is made; Qt would select the first string that goes into an empty combo.
int InsertKeepingSelection(QComboBox* a_Combo, int a_Index, const QString& a_Text)
{
    // Read before the insert, since insertItem() on an empty combo moves the current index to 0.
    const bool hadSelection = a_Combo->currentIndex() >= 0;
    a_Combo->insertItem(a_Index, a_Text);
    if (!hadSelection)
        a_Combo->setCurrentIndex(-1);
    return a_Index;
}

} // namespace

void SetComboSorted(QComboBox* a_Combo, bool a_Sorted)
{
    // Only the mark changes; items already listed keep their places, and ComboAddString relies on
    // them being in order.
    a_Combo->setProperty(kSortedProperty, a_Sorted);
}

bool IsComboSorted(const QComboBox* a_Combo)
{
    return a_Combo->property(kSortedProperty).toBool();
}

int ComboAddString(QComboBox* a_Combo, const QString& a_Text)
{
    int at = a_Combo->count();
    if (IsComboSorted(a_Combo)) {
        at = 0;
        // Stops at the first item greater than the text, so an equal one goes after its twins:
        // adding "b" to A, B, C answers 2.
        while (at < a_Combo->count() && a_Combo->itemText(at).compare(a_Text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    return InsertKeepingSelection(a_Combo, at, a_Text);
}

int ComboInsertString(QComboBox* a_Combo, int a_Index, const QString& a_Text)
{
    const int at = (a_Index < 0 || a_Index > a_Combo->count()) ? a_Combo->count() : a_Index;
    return InsertKeepingSelection(a_Combo, at, a_Text);
}

int ComboFindStringExact(const QComboBox* a_Combo, int a_StartAfter, const QString& a_Text)
{
    const int n = a_Combo->count();
    // From -1 the first probe is item 0. With three items and a start of 1 the probes run 2, 0, 1,
    // so the start item itself comes last. An empty combo skips the loop and with it a modulo by
    // zero.
    const int start = (a_StartAfter < 0 || a_StartAfter >= n) ? -1 : a_StartAfter;
    for (int step = 1; step <= n; ++step) {
        const int i = (start + step) % n;
        if (a_Combo->itemText(i).compare(a_Text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return kComboError;
}

int ComboSetCurSel(QComboBox* a_Combo, int a_Index)
{
    if (a_Index < 0 || a_Index >= a_Combo->count()) {
        a_Combo->setCurrentIndex(-1);
        return kComboError;
    }
    a_Combo->setCurrentIndex(a_Index);
    return a_Index;
}

void FillComboFromList(QComboBox* a_Combo, const QStringList& a_List, bool a_Insert)
{
    for (const QString& text : a_List) {
        if (a_Insert)
            ComboInsertString(a_Combo, -1, text);
        else
            ComboAddString(a_Combo, text);
    }
}

void SelectComboIndex(QComboBox* a_Combo, int a_Index)
{
    // -1 becomes 4294967295 here and fails the test. In an empty combo item 0 is out of range too,
    // so ComboSetCurSel leaves no selection.
    const bool inRange = static_cast<unsigned>(a_Index) < static_cast<unsigned>(a_Combo->count());
    ComboSetCurSel(a_Combo, inRange ? a_Index : 0);
}

void SelectComboString(QComboBox* a_Combo, const QString& a_Text)
{
    const int found = ComboFindStringExact(a_Combo, -1, a_Text);
    ComboSetCurSel(a_Combo, found == kComboError ? 0 : found);
}

void SelectComboItemData(QComboBox* a_Combo, qint64 a_Value)
{
    for (int i = 0; i < a_Combo->count(); ++i) {
        // An item without data reads as 0, so a search for 0 can stop at it.
        if (a_Combo->itemData(i).toLongLong() == a_Value) {
            ComboSetCurSel(a_Combo, i);
            return;
        }
    }
    ComboSetCurSel(a_Combo, 0);
}

int FindFirstComboString(const QComboBox* a_Combo, const QStringList& a_List)
{
    for (const QString& text : a_List) {
        const int found = ComboFindStringExact(a_Combo, -1, text);
        if (found != kComboError)
            return found;
    }
    return kComboError;
}

QString GetComboText(const QComboBox* a_Combo)
{
    // An editable combo can show typed text with no item selected; that text is not returned.
    return a_Combo->currentIndex() >= 0 ? a_Combo->currentText() : QString();
}

qint64 GetComboSelData(const QComboBox* a_Combo, qint64 a_Fallback)
{
    return a_Combo->currentIndex() >= 0 ? a_Combo->currentData().toLongLong() : a_Fallback;
}

void FillFontCombo(QComboBox* a_Combo, LANGID a_LangId)
{
    a_Combo->clear();
    a_Combo->setCurrentIndex(-1);
    QStringList fonts;
    EnumFontsForCharset(CharsetFromLangId(a_LangId), fonts, true);
    FillComboFromList(a_Combo, fonts, false);
    if (a_Combo->count() > 0)
        ComboSetCurSel(a_Combo, 0);
}

int FindFontInCombo(const QComboBox* a_Combo, const QString& a_Face)
{
    const int found = ComboFindStringExact(a_Combo, -1, a_Face);
    if (found != kComboError)
        return found;
    QStringList fullNames;
    GetFontFullNames(a_Face, fullNames);
    for (const QString& name : fullNames) {
        const int index = ComboFindStringExact(a_Combo, -1, name);
        if (index != kComboError)
            return index;
    }
    return kComboError;
}

int SelectFontInCombo(QComboBox* a_Combo, const QString& a_Face)
{
    const int found = FindFontInCombo(a_Combo, a_Face);
    return ComboSetCurSel(a_Combo, found == kComboError ? 0 : found);
}

int SelectFontInCombo(QComboBox* a_Combo, const QString& a_Face, const QString& a_FallbackFace)
{
    int found = FindFontInCombo(a_Combo, a_Face);
    // The fallback gets the same full-name search before item 0 is taken.
    if (found == kComboError)
        found = FindFontInCombo(a_Combo, a_FallbackFace);
    return ComboSetCurSel(a_Combo, found == kComboError ? 0 : found);
}
