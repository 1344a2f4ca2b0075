#pragma once

#include "CPositionPropDlg.h"
#include "CPropPanel.h"
#include "Types.h"

#include <QString>

class CPanelForm;
class QCheckBox;
class QComboBox;
class QPushButton;

// What the static and the dynamic text panels share: the font controls (size,
// display language with its font list, built-in dot font, reverse) and the
// rules that keep a text showable: a text must fit the screen width and, with
// the built-in font, hold only the characters that font has. A change that
// would break either asks first; No puts the element back as it was.
//
// The language list selects the panel's current display language, whose font
// a new choice of language gives the element. Binding only shows the element:
// its own font is selected, and a font this computer does not have is listed
// under its stored name rather than replaced.
class CTextPropDlgBase : public CPropPanel
{
    Q_OBJECT

public:
    explicit CTextPropDlgBase(QWidget* a_pParent = nullptr);

    void UpdatePosition() override { m_pPosition->UpdateFromElement(); }

    QComboBox* SizeCombo() const { return m_pSize; }
    QComboBox* LanguageCombo() const { return m_pLanguage; }
    QPushButton* LanguageButton() const { return m_pLanguageButton; }
    QComboBox* FontCombo() const { return m_pFont; }
    QCheckBox* BuiltinCheck() const { return m_pBuiltin; }
    QCheckBox* ReverseCheck() const { return m_pReverse; }
    CPositionPropDlg* PositionDlg() const { return m_pPosition; }

protected:
    // The font settings of a text element.
    struct TextFont
    {
        quint32 m_Size = 0;
        QString m_Face;
        quint32 m_UseBuiltin = 0;
    };

    // The rows of the font controls, then the position sub-dialog's field.
    void AddFontRows(CPanelForm& a_Form);
    CPositionPropDlg* AddPosition(CPanelForm& a_Form);
    // Shows the element's font settings and reverse flag (updating).
    void ShowFont();

    bool CanEdit() const { return GetElement() && !IsUpdating(); }

    // The element's side of the shared rules.
    virtual TextFont GetTextFont() const = 0;
    virtual void SetTextFont(const TextFont& a_Font) = 0;
    // Characters the built-in font lacks, and the question asked before they
    // go.
    virtual bool HasNonEnglishText() const = 0;
    virtual UINT NonEnglishQuestion() const = 0;
    virtual bool IsWiderThanScreen() = 0;
    virtual void CutToScreenWidth() = 0;
    // With the built-in font in use, drops the characters it lacks.
    virtual void FilterForBuiltinFont() = 0;

private:
    static bool UsesBuiltin(const TextFont& a_Font);
    void EnableFontControls();
    // Lists the fonts of the current language and selects a_Face, listing it
    // when the computer has no such font.
    void ShowFontList(const QString& a_Face);
    // A user's change of the font settings under the shared rules.
    void ChangeFont(const TextFont& a_Font);
    void OnSizeChosen(int a_Index);
    void OnLanguageChosen(int a_Index);
    void OnLanguageButton();
    void OnFontChosen(int a_Index);
    void OnBuiltinClicked(bool a_Checked);
    void OnReverseClicked(bool a_Checked);

    int m_Language = 0;
    QComboBox* m_pSize = nullptr;
    QComboBox* m_pLanguage = nullptr;
    QPushButton* m_pLanguageButton = nullptr;
    QComboBox* m_pFont = nullptr;
    QCheckBox* m_pBuiltin = nullptr;
    QCheckBox* m_pReverse = nullptr;
    CPositionPropDlg* m_pPosition = nullptr;
};
