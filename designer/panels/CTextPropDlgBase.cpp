/*
 * Holds the font controls that text panels share and the rules for a font change, while derived
 * classes supply the text and font through virtual methods. The handlers for size, font, language
 * and built-in font build a changed TextFont and pass it to ChangeFont, which tries it on the
 * element, asks about losses and keeps or reverts it. ShowFont then sets the controls from the
 * element. AddFontRows and AddPosition must both run before an element is shown or edited, since
 * the handlers use the controls they create.
 */
#include "CTextPropDlgBase.h"

#include "AppWindows.h"
#include "CGraphElement.h"
#include "CPanelForm.h"
#include "ComboUtils.h"
#include "DesignerStrings.h"
#include "ElementText.h"
#include "MessageSink.h"
#include "ProjectCombos.h"
#include "ProjectLangFont.h"
#include "ProjectLangId.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>

namespace {

// Sizes are stored as combo indexes, so 0 is the entry "8" and 3 is "24".
constexpr int kSmallestSize = 0;

// An answer other than Yes counts as a refusal.
bool AskYes(UINT a_Question)
{
    return ShowMessage(DesignerString(a_Question), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

} // namespace

CTextPropDlgBase::CTextPropDlgBase(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
}

void CTextPropDlgBase::AddFontRows(CPanelForm& a_Form)
{
    a_Form.Row(QStringLiteral("字号:"));
    m_pSize = a_Form.Combo({QStringLiteral("8(仅限英文)"), QStringLiteral("12"), QStringLiteral("16"),
                            QStringLiteral("24"), QStringLiteral("32")});
    a_Form.Row(QStringLiteral("语言:"));
    m_pLanguage = a_Form.Combo();
    m_pLanguage->setMinimumWidth(100);
    m_pLanguageButton = static_cast<QPushButton*>(a_Form.Field(new QPushButton(QStringLiteral(".."))));
    m_pLanguageButton->setFixedWidth(28);
    a_Form.Row(QStringLiteral("字体:"));
    m_pFont = a_Form.Combo();
    m_pFont->setMinimumWidth(130);
    SetComboSorted(m_pFont, true);
    a_Form.Row();
    m_pBuiltin = a_Form.Check(QStringLiteral("使用点阵字库"));
    m_pReverse = a_Form.Check(QStringLiteral("反相显示"));

    // These signals come from user actions; setCurrentIndex and setChecked do not emit them.
    connect(m_pSize, &QComboBox::activated, this, &CTextPropDlgBase::OnSizeChosen);
    connect(m_pLanguage, &QComboBox::activated, this, &CTextPropDlgBase::OnLanguageChosen);
    connect(m_pLanguageButton, &QPushButton::clicked, this, &CTextPropDlgBase::OnLanguageButton);
    connect(m_pFont, &QComboBox::activated, this, &CTextPropDlgBase::OnFontChosen);
    connect(m_pBuiltin, &QCheckBox::clicked, this, &CTextPropDlgBase::OnBuiltinClicked);
    connect(m_pReverse, &QCheckBox::clicked, this, &CTextPropDlgBase::OnReverseClicked);
}

CPositionPropDlg* CTextPropDlgBase::AddPosition(CPanelForm& a_Form)
{
    a_Form.Row();
    m_pPosition = static_cast<CPositionPropDlg*>(a_Form.Field(new CPositionPropDlg));
    return m_pPosition;
}

bool CTextPropDlgBase::UsesBuiltin(const TextFont& a_Font)
{
    return TextUsesBuiltinFont(a_Font.m_Size, a_Font.m_UseBuiltin);
}

void CTextPropDlgBase::ShowFont()
{
    const CUpdating updating(*this);
    const TextFont font = GetTextFont();
    // A stored size past the last entry is shown as the last one and stays unchanged in the
    // element.
    m_pSize->setCurrentIndex(int(std::min<quint32>(font.m_Size, kTextSizeCount - 1)));
    EnableFontControls();
    FillLanguageCombo(m_pLanguage, m_Language);
    // The language list may have become shorter, so the index is read back after the filling.
    // ShowFontList below uses it to pick the fonts.
    m_Language = std::max(m_pLanguage->currentIndex(), 0);
    ShowFontList(font.m_Face);
    m_pReverse->setChecked(GetElement()->IsReverse() != 0);
}

// The language and its fonts do not apply while the built-in font draws the
// text; size 8 has nothing but the built-in font. The project's language
// settings ("..") stay at hand.
void CTextPropDlgBase::EnableFontControls()
{
    const TextFont font = GetTextFont();
    const bool builtin = UsesBuiltin(font);
    m_pLanguage->setEnabled(!builtin);
    m_pFont->setEnabled(!builtin);
    // The box shows whether the built-in font really applies at this size, not the stored flag.
    // Size 8 therefore shows it checked and locked.
    m_pBuiltin->setChecked(builtin);
    m_pBuiltin->setEnabled(TextSizeHasBuiltinFont(font.m_Size) && font.m_Size != kSmallestSize);
}

void CTextPropDlgBase::ShowFontList(const QString& a_Face)
{
    const CUpdating updating(*this);
    FillFontCombo(m_pFont, GetProjectLangId(m_Language));
    int found = FindFontInCombo(m_pFont, a_Face);
    // A font that the language's list lacks is put in at the front, so the element's real font
    // stays visible. An empty name adds nothing.
    if (found == kComboError && !a_Face.isEmpty())
        found = ComboInsertString(m_pFont, 0, a_Face);
    ComboSetCurSel(m_pFont, found);
}

void CTextPropDlgBase::ChangeFont(const TextFont& a_Font)
{
    const TextFont old = GetTextFont();
    ChangeGeometry(GetElement(), [&] {
        // The new font goes in before the questions because the width test measures the element
        // with it. A refusal puts the old font back within the same ChangeGeometry.
        SetTextFont(a_Font);
        // The question about lost characters comes first, and a No there skips the one about the
        // width. Without a screen the width is neither tested nor cut.
        const bool refused = (UsesBuiltin(a_Font) && HasNonEnglishText() && !AskYes(NonEnglishQuestion())) ||
                             (HasScreen() && IsWiderThanScreen() && !AskYes(IDS_TEXT_TOO_WIDE_CUT));
        if (refused) {
            SetTextFont(old);
            return;
        }
        if (HasScreen())
            CutToScreenWidth();
        FilterForBuiltinFont();
    });
    m_pPosition->UpdateFromElement();
    // Needed after a refusal too: the controls still show the refused choice until they are set
    // from the element again.
    ShowFont();
}

void CTextPropDlgBase::OnSizeChosen(int a_Index)
{
    if (!CanEdit())
        return;
    TextFont font = GetTextFont();
    if (font.m_Size == quint32(a_Index))
        return;
    font.m_Size = quint32(a_Index);
    ChangeFont(font);
}

void CTextPropDlgBase::OnFontChosen(int a_Index)
{
    if (!CanEdit())
        return;
    TextFont font = GetTextFont();
    const QString face = m_pFont->itemText(a_Index);
    if (font.m_Face == face)
        return;
    font.m_Face = face;
    ChangeFont(font);
}

// The language's own font goes to the element, under the rules of a font
// choice.
void CTextPropDlgBase::OnLanguageChosen(int a_Index)
{
    if (!CanEdit())
        return;
    // The language is kept in the panel alone; the element receives just the font name that
    // belongs to it.
    m_Language = a_Index;
    TextFont font = GetTextFont();
    font.m_Face = GetProjectLangFont(m_Language);
    // With the same font name there is nothing to apply, but the font list must still change to
    // the new language.
    if (font.m_Face == GetTextFont().m_Face)
        ShowFont();
    else
        ChangeFont(font);
}

// The languages may have changed: the lists show them, with the element's
// font as it stands.
void CTextPropDlgBase::OnLanguageButton()
{
    if (!CanEdit())
        return;
    OpenLanguageSettings();
    // The element is tested again because it may have been unbound while the settings were open.
    if (GetElement())
        ShowFont();
}

// The built-in font draws other widths than the Windows font: a text that
// becomes too wide is cut, as after a change of size.
void CTextPropDlgBase::OnBuiltinClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    TextFont font = GetTextFont();
    font.m_UseBuiltin = a_Checked ? 1 : 0;
    ChangeFont(font);
}

void CTextPropDlgBase::OnReverseClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    CGraphElement* text = GetElement();
    // Reversing changes neither font nor text, so it skips the questions and cuts of ChangeFont.
    ChangeGeometry(text, [&] { text->SetReverse(a_Checked ? 1 : 0); });
    m_pPosition->UpdateFromElement();
}
