#pragma once

#include "LocaleUtils.h"

#include <QDialog>

#include <array>

class CLangDefine;
class CSysParam;
class QComboBox;
class QLabel;

// Edits the project's display languages: how many (1 to 8), and for each the
// language and the default font its texts are rendered in; and the language
// of the panel's own system messages. OK checks every shown row, then
// replaces the languages as a whole; Cancel writes nothing. A project that
// holds more languages than the dialog has rows shows (and keeps on OK) its
// first eight.
class CLangSetDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLanguages = 8;

    CLangSetDlg(CLangDefine& a_Langs, CSysParam& a_Param, QWidget* a_pParent = nullptr);

    void accept() override;

    // The controls, for tests.
    QComboBox* CountCombo() const { return m_pCount; }
    QComboBox* MessageLanguageCombo() const { return m_pMessageLanguage; }
    QComboBox* LanguageCombo(int a_Row) const { return m_Rows[size_t(a_Row)].m_pLanguage; }
    QComboBox* FontCombo(int a_Row) const { return m_Rows[size_t(a_Row)].m_pFont; }
    // Whether the row (0: the one labelled "1") is shown.
    bool IsRowShown(int a_Row) const;

private:
    struct Row
    {
        QLabel* m_pNumber = nullptr;
        QComboBox* m_pLanguage = nullptr;
        QComboBox* m_pFont = nullptr;
    };

    QWidget* CreateRowsGroup();
    void FillLanguageLists();
    void Load();
    // Shows as many rows as the count list says; a shown row without a
    // language takes the first one.
    void ApplyRowCount();
    // The fonts of the row's language, with "宋体" chosen where it is listed.
    void FillFontList(int a_Row);
    // The rows' check before OK writes; false (reported) for an incomplete row.
    bool RowsComplete(int a_Count) const;

    CLangDefine& m_Langs;
    CSysParam& m_Param;
    LanguageNameMap m_InstalledLanguages;
    LanguageNameMap m_KeyboardLanguages;
    QComboBox* m_pCount = nullptr;
    QComboBox* m_pMessageLanguage = nullptr;
    std::array<Row, kMaxLanguages> m_Rows{};
};
