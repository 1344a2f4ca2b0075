/*
 * Shows a project's languages in a fixed set of rows and replaces the project's list on OK. The
 * constructor reads the two name maps first, fills the language lists from them and only then
 * loads the project, because each step selects from what the one before it filled. Surplus rows
 * are hidden, not destroyed, and keep their choices. A row's font list depends on its language, so
 * FillFontList has to run after each language change and before a font is selected.
 */
#include "CLangSetDlg.h"

#include "CLangDefine.h"
#include "CSysParam.h"
#include "ComboUtils.h"
#include "DesignerStrings.h"
#include "DialogButtons.h"
#include "MessageSink.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kListWidth = 200;

QComboBox* NewList(int a_Width)
{
    // Created without a parent; the widget whose layout takes the combo becomes its owner.
    auto* combo = new QComboBox;
    combo->setMinimumWidth(a_Width);
    return combo;
}

} // namespace

CLangSetDlg::CLangSetDlg(CLangDefine& a_Langs, CSysParam& a_Param, QWidget* a_pParent)
    : QDialog(a_pParent)
    , m_Langs(a_Langs)
    , m_Param(a_Param)
{
    GetInstalledLanguagesByName(m_InstalledLanguages);
    GetKeyboardLanguagesByName(m_KeyboardLanguages);
    setWindowTitle(QStringLiteral("语言设置"));

    auto* layout = new QVBoxLayout(this);
    // The dialog fits the rows shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QGridLayout;
    m_pCount = NewList(60);
    for (int n = 1; n <= kMaxLanguages; ++n)
        m_pCount->addItem(QString::number(n));
    m_pMessageLanguage = NewList(60);
    m_pMessageLanguage->addItems({QStringLiteral("中文"), QStringLiteral("英文")});
    top->addWidget(new QLabel(QStringLiteral("使用语种数:")), 0, 0);
    top->addWidget(m_pCount, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("系统提示信息语种：")), 1, 0);
    top->addWidget(m_pMessageLanguage, 1, 1);
    top->setColumnStretch(2, 1);
    layout->addLayout(top);
    layout->addWidget(CreateRowsGroup());
    layout->addWidget(MakeOkCancelButtons(*this, [this] { accept(); }));

    // The activated signal comes only from the user's choice, not from an index set in code. That
    // is why Load and ApplyRowCount call FillFontList themselves.
    connect(m_pCount, &QComboBox::activated, this, &CLangSetDlg::ApplyRowCount);
    for (int i = 0; i < kMaxLanguages; ++i)
        connect(m_Rows[size_t(i)].m_pLanguage, &QComboBox::activated, this, [this, i] { FillFontList(i); });

    FillLanguageLists();
    Load();
}

QWidget* CLangSetDlg::CreateRowsGroup()
{
    auto* group = new QGroupBox(QStringLiteral("语种全局设定"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("语种")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("默认字体")), 0, 2);
    for (int i = 0; i < kMaxLanguages; ++i) {
        Row& row = m_Rows[size_t(i)];
        row.m_pNumber = new QLabel(QString::number(i + 1));
        row.m_pLanguage = NewList(kListWidth);
        row.m_pFont = NewList(kListWidth);
        SetComboSorted(row.m_pFont, true);
        grid->addWidget(row.m_pNumber, i + 1, 0);
        grid->addWidget(row.m_pLanguage, i + 1, 1);
        grid->addWidget(row.m_pFont, i + 1, 2);
    }
    // Gives spare height to the empty line below the last row, so the rows stay together at the
    // top.
    grid->setRowStretch(kMaxLanguages + 1, 1);
    return group;
}

bool CLangSetDlg::IsRowShown(int a_Row) const
{
    // Reads the row's own hidden flag. isVisible would be false for every row until the dialog
    // itself is on screen.
    return !m_Rows[size_t(a_Row)].m_pLanguage->isHidden();
}

// The languages of the session's input first, then the other installed ones,
// each group in name order.
void CLangSetDlg::FillLanguageLists()
{
    QStringList names;
    for (const auto& [name, langId] : m_KeyboardLanguages)
        names.append(name);
    // A language found in both maps is listed once, in the first group.
    for (const auto& [name, langId] : m_InstalledLanguages) {
        if (!m_KeyboardLanguages.contains(name))
            names.append(name);
    }
    for (const Row& row : m_Rows) {
        FillComboFromList(row.m_pLanguage, names, true);
        // Rows start without a language; ApplyRowCount takes an index below 0 as "not chosen yet"
        // and fills in a default.
        ComboSetCurSel(row.m_pLanguage, kComboError);
    }
}

void CLangSetDlg::Load()
{
    // The dialog has eight rows: a project that holds more (a damaged or
    // foreign file) shows its first eight.
    const int count = std::min<int>(int(m_Langs.m_Items.GetCount()), kMaxLanguages);
    // Three languages select index 2, the entry "3". A project without languages gives -1, so no
    // count is chosen and no row is shown.
    ComboSetCurSel(m_pCount, count - 1);
    ApplyRowCount();
    int i = 0;
    for (const CLangDefineItem* item : m_Langs.m_Items) {
        if (i == count)
            break;
        const Row& row = m_Rows[size_t(i)];
        SelectComboString(row.m_pLanguage, GetLanguageName(item->m_LangId));
        // Must precede the font selection: it empties the font list, refills it for this language
        // and selects the default font, which the stored one then replaces.
        FillFontList(i);
        SelectFontInCombo(row.m_pFont, item->m_FontName);
        ++i;
    }
    m_pMessageLanguage->setCurrentIndex(m_Param.m_Flags & CSysParam::kEnglishMessages ? 1 : 0);
}

void CLangSetDlg::ApplyRowCount()
{
    // An empty text converts to 0, which hides all rows.
    const int count = GetComboText(m_pCount).toInt();
    for (int i = 0; i < kMaxLanguages; ++i) {
        const Row& row = m_Rows[size_t(i)];
        const bool shown = i < count;
        for (QWidget* widget : {static_cast<QWidget*>(row.m_pNumber), static_cast<QWidget*>(row.m_pLanguage),
                                static_cast<QWidget*>(row.m_pFont)})
            widget->setVisible(shown);
        // Only a row shown without a language gets the default. Going from 2 rows to 4 fills rows
        // 3 and 4 the first time; going down to 1 and back to 2 brings the second row back as the
        // user left it.
        if (shown && row.m_pLanguage->currentIndex() < 0) {
            ComboSetCurSel(row.m_pLanguage, 0);
            FillFontList(i);
        }
    }
}

void CLangSetDlg::FillFontList(int a_Row)
{
    const Row& row = m_Rows[size_t(a_Row)];
    row.m_pFont->clear();
    ComboSetCurSel(row.m_pFont, kComboError);
    const auto language = m_InstalledLanguages.find(GetComboText(row.m_pLanguage));
    // A name missing from the installed languages has no LANGID to look up fonts with, so the list
    // stays empty.
    if (language == m_InstalledLanguages.end())
        return;
    FillFontCombo(row.m_pFont, language->second);
    SelectFontInCombo(row.m_pFont, QStringLiteral("宋体"));
}

// Stops at the first incomplete row, so the user gets one message at a time. Rows past the count
// are hidden and are not checked.
bool CLangSetDlg::RowsComplete(int a_Count) const
{
    for (int i = 0; i < a_Count; ++i) {
        const Row& row = m_Rows[size_t(i)];
        if (row.m_pLanguage->currentIndex() < 0) {
            ShowMessage(DesignerString(IDS_CHOOSE_LANGUAGE));
            return false;
        }
        if (row.m_pFont->currentIndex() < 0) {
            ShowMessage(DesignerString(IDS_CHOOSE_FONT));
            return false;
        }
    }
    return true;
}

void CLangSetDlg::accept()
{
    // Index 2 means three languages; with nothing selected, -1 gives 0 and OK is refused.
    const int count = m_pCount->currentIndex() + 1;
    if (count == 0) {
        ShowMessage(DesignerString(IDS_NEED_ONE_LANGUAGE));
        return;
    }
    if (!RowsComplete(count))
        return;
    // The old languages go only now, after every check has passed: a refused OK leaves the project
    // as it was. The new list follows the order of the rows.
    m_Langs.m_Items.DeleteAll();
    for (int i = 0; i < count; ++i) {
        const Row& row = m_Rows[size_t(i)];
        const auto language = m_InstalledLanguages.find(GetComboText(row.m_pLanguage));
        // The combo holds names, the project LANGIDs; a name that is not in the map is stored as
        // 0.
        const LANGID langId = language == m_InstalledLanguages.end() ? 0 : language->second;
        m_Langs.m_Items.AddTail(new CLangDefineItem(langId, GetComboText(row.m_pFont)));
    }
    // Sets or clears this one bit and leaves the other flags alone.
    if (m_pMessageLanguage->currentIndex() != 0)
        m_Param.m_Flags |= CSysParam::kEnglishMessages;
    else
        m_Param.m_Flags &= ~CSysParam::kEnglishMessages;
    QDialog::accept();
}
