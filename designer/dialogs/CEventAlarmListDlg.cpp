/*
 * Edits the project's alarm list and its display settings on a working copy, m_Working. Showing
 * the window copies the project's data in through Load(), and hiding it drops the copied items
 * through Unload(), so nothing carries over from one showing to the next. Handlers write each
 * choice straight into the copy and note changes in m_bModified; the table is rebuilt from the
 * copy, not edited itself. accept() must write the copy to the project before it closes the
 * window, because closing empties the copy.
 */
#include "CEventAlarmListDlg.h"

#include "AppWindows.h"
#include "CAddr.h"
#include "CEventAlarmSetDlg.h"
#include "CGraphElement.h"
#include "CHMIFrame.h"
#include "CWX700Doc.h"
#include "CWX700Project.h"
#include "ComboUtils.h"
#include "DesignerStrings.h"
#include "ImageLayout.h"
#include "MessageSink.h"
#include "ProjectCombos.h"
#include "ProjectLangFont.h"
#include "TextUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Font size index 0 is the 8-dot font, which has only English characters.
constexpr int kEnglishOnlySize = 0;
// Must match the number of entries that CreateSettingsRow() puts into the size list.
constexpr int kFontSizeCount = 5;
constexpr int kDefaultFontSize = 1;

// The most alarms the panel watches: it loads no list of more.
constexpr int kMaxAlarms = kMaxAlarmCount - 1;

bool HasNonEnglishMessage(const CEventDefine& a_Events)
{
    // One character outside ASCII is enough; an empty list gives false.
    for (const CEventDefineItem& item : a_Events.m_Items)
        if (CountNonAsciiChars(item.m_Message) > 0)
            return true;
    return false;
}

} // namespace

CEventAlarmListDlg::CEventAlarmListDlg(CWX700Doc& a_Doc, QWidget* a_pParent)
    : CItemListDlg({{u"序号", 50}, {u"端口", 50}, {u"寄存器类型", 80}, {u"信息内容", 400}}, a_pParent)
    , m_Doc(a_Doc)
{
    setWindowTitle(QStringLiteral("事件与报警列表"));
    CreateControls();
    // The third argument is ignored here because RunEntryDialog() reads m_bEnglishOnly, the value
    // the handlers pass. A replacement editor can use the argument instead.
    m_Editor = [this](CEventDefineItem& a_Item, bool a_New, bool) { return RunEntryDialog(a_Item, a_New); };
}

void CEventAlarmListDlg::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateSettingsRow());
    layout->addLayout(ListLayout());
    Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    Table()->horizontalHeader()->setStretchLastSection(true);
    Table()->setMinimumHeight(260);
    connect(Table(), &QTableWidget::customContextMenuRequested, this, &CEventAlarmListDlg::ShowRowMenu);
}

QLayout* CEventAlarmListDlg::CreateSettingsRow()
{
    auto* row = new QHBoxLayout;
    m_pFontSize = new QComboBox;
    m_pFontSize->addItems({QStringLiteral("8(仅限英文)"), QStringLiteral("12"), QStringLiteral("16"),
                           QStringLiteral("24"), QStringLiteral("32")});
    m_pLanguage = new QComboBox;
    m_pLanguage->setMinimumWidth(170);
    auto* languages = new QPushButton(QStringLiteral(".."));
    // In a QDialog a push button is an auto-default button unless told otherwise, and Enter could
    // then open the language settings.
    languages->setAutoDefault(false);
    languages->setFixedWidth(28);
    m_pFont = new QComboBox;
    // Sorting is set while the list is empty; positions in this combo therefore mean nothing, and
    // fonts are stored by name.
    SetComboSorted(m_pFont, true);
    m_pFont->setMinimumWidth(140);
    m_pAlarmFrame = new QComboBox;
    m_pAutoPopup = new QCheckBox(QStringLiteral("自动弹出报警窗口"));
    row->addWidget(new QLabel(QStringLiteral("字号:")));
    row->addWidget(m_pFontSize);
    row->addWidget(new QLabel(QStringLiteral("语言:")));
    row->addWidget(m_pLanguage);
    row->addWidget(languages);
    row->addWidget(new QLabel(QStringLiteral("字体:")));
    row->addWidget(m_pFont);
    row->addWidget(new QLabel(QStringLiteral("ALM画面:")));
    row->addWidget(m_pAlarmFrame);
    row->addWidget(m_pAutoPopup);
    row->addStretch();
    // activated is sent for the user's choice but not for setCurrentIndex(), so Load() can fill
    // the controls without marking anything as modified. It also comes when the same entry is
    // picked again, which is why several handlers compare before setting the flag.
    connect(m_pFontSize, &QComboBox::activated, this, &CEventAlarmListDlg::OnFontSizeChosen);
    connect(m_pLanguage, &QComboBox::activated, this, &CEventAlarmListDlg::OnLanguageChosen);
    connect(languages, &QPushButton::clicked, this, &CEventAlarmListDlg::OnLanguageSettings);
    connect(m_pFont, &QComboBox::activated, this, &CEventAlarmListDlg::OnFontChosen);
    connect(m_pAlarmFrame, &QComboBox::activated, this, &CEventAlarmListDlg::OnAlarmFrameChosen);
    connect(m_pAutoPopup, &QCheckBox::clicked, this, &CEventAlarmListDlg::OnAutoPopupClicked);
    return row;
}

// Only a real change of visibility counts: a window the desktop hides and
// shows again (minimized with the main window) keeps its copy.
void CEventAlarmListDlg::showEvent(QShowEvent* a_pEvent)
{
    // Reading the project again at this point makes changes made while the window was hidden
    // visible.
    if (!a_pEvent->spontaneous())
        Load();
    QDialog::showEvent(a_pEvent);
}

void CEventAlarmListDlg::hideEvent(QHideEvent* a_pEvent)
{
    if (!a_pEvent->spontaneous())
        Unload();
    QDialog::hideEvent(a_pEvent);
}

void CEventAlarmListDlg::Load()
{
    const CWX700Project* project = m_Doc.GetProject();
    if (!project)
        return;
    // A full copy, so that edits stay out of the project until accept().
    m_Working = project->m_EventDefine;
    m_bModified = false;
    // A stored index outside the list (a damaged file) shows as the default
    // size, as the compiler counts it, and stays until the user picks one.
    const quint32 stored = m_Working.m_FontSizeIndex;
    // Indexes 0 to 4 are shown as they are; a stored 9 shows entry 1. The comparison is unsigned,
    // so a huge value cannot turn negative and pass.
    const int size = stored < quint32(kFontSizeCount) ? int(stored) : kDefaultFontSize;
    m_pFontSize->setCurrentIndex(size);
    m_PreviousFontSize = size;
    FillLanguageCombo(m_pLanguage, int(m_Working.m_LangIndex));
    // An empty language list has the current index -1, which is raised to 0 before it is used to
    // look up fonts.
    const int language = std::max(0, m_pLanguage->currentIndex());
    FillLangFontCombo(m_pFont, language);
    // Comes after the filling, which selects a font by itself; the alarm list's stored font has to
    // win.
    SelectFontInCombo(m_pFont, m_Working.m_FontName, GetProjectLangFont(language));
    FillAlarmFrames();
    m_pAutoPopup->setChecked(m_Working.m_AutoPopup != 0);
    // Switches the language and font lists off or on to suit the size just shown.
    ApplyFontSize(size);
    BuildRows();
}

void CEventAlarmListDlg::Unload()
{
    // Only the items are dropped. The other settings stay in the copy until the next Load()
    // overwrites them.
    m_Working.m_Items.clear();
    m_bModified = false;
    Table()->setRowCount(0);
}

void CEventAlarmListDlg::FillAlarmFrames()
{
    FillFrameCombo(m_pAlarmFrame);
    // A project without frames gets the single entry 0, so the combo has a selection and reads as
    // frame 0.
    if (m_pAlarmFrame->count() == 0) {
        m_pAlarmFrame->addItem(QStringLiteral("0"));
        m_pAlarmFrame->setCurrentIndex(0);
        return;
    }
    // FillFrameCombo() leaves nothing selected, so the stored frame is looked up by its text.
    SelectComboString(m_pAlarmFrame, QString::number(m_Working.m_AlarmFrame));
}

void CEventAlarmListDlg::ApplyFontSize(int a_Index)
{
    // The 8-dot font needs neither a language nor a font, so both lists are disabled with it. The
    // flag is also passed on to the alarm editor.
    m_bEnglishOnly = a_Index == kEnglishOnlySize;
    m_pLanguage->setEnabled(!m_bEnglishOnly);
    m_pFont->setEnabled(!m_bEnglishOnly);
}

void CEventAlarmListDlg::BuildRows()
{
    QList<QStringList> rows;
    for (int row = 0; row < m_Working.m_Items.size(); ++row) {
        const CEventDefineItem& item = m_Working.m_Items[row];
        // The cells follow the column headings given in the constructor. The row number starts at
        // 0 and is the one named in the warning about emptied messages.
        rows.append({QString::number(row), PortText(item.m_Addr), AddrText(item.m_Addr), item.m_Message});
    }
    ShowRows(rows);
}

bool CEventAlarmListDlg::RunEntryDialog(CEventDefineItem& a_Item, bool a_New)
{
    // The entry dialog learns at construction whether messages are limited to English, so it
    // reflects the size chosen at that moment.
    CEventAlarmSetDlg dialog(m_bEnglishOnly, this);
    return EditInDialog(dialog, a_Item, a_New);
}

void CEventAlarmListDlg::ShowRowMenu(const QPoint& a_Pos)
{
    QMenu menu(this);
    connect(menu.addAction(QStringLiteral("修改")), &QAction::triggered, this, &CEventAlarmListDlg::OnModify);
    connect(menu.addAction(QStringLiteral("删除")), &QAction::triggered, this, &CEventAlarmListDlg::OnDelete);
    // The position is relative to the table's viewport, and the menu needs screen coordinates.
    // exec() returns once the menu closes, so a menu on the stack is enough.
    menu.exec(Table()->viewport()->mapToGlobal(a_Pos));
}

// The panel loads no list of 256 alarms or more, so the 256th is refused
// before the user fills it in.
void CEventAlarmListDlg::OnAdd()
{
    // With 255 alarms in the list the test holds, and the message names that limit.
    if (m_Working.m_Items.size() >= kMaxAlarms) {
        ShowMessage(FormatPrintf(DesignerString(IDS_TOO_MANY_ALARMS), {kMaxAlarms}));
        return;
    }
    CEventDefineItem item;
    // A cancelled editor stops here, before the list is touched.
    if (m_Editor(item, true, m_bEnglishOnly) && AddToList(m_Working, item))
        BuildRows();
}

void CEventAlarmListDlg::OnDelete()
{
    if (RemoveSelected(m_Working))
        BuildRows();
}

void CEventAlarmListDlg::OnModify()
{
    ModifySelected(m_Working, [this](CEventDefineItem& a_Item) { return m_Editor(a_Item, false, m_bEnglishOnly); });
    // Rebuilt whatever the outcome, so the table matches the copy after a cancelled change too.
    BuildRows();
}

// Choosing the 8-dot font asks before messages lose the characters it lacks.
void CEventAlarmListDlg::OnFontSizeChosen(int a_Index)
{
    // The question comes up only if a message would lose something; other changes of size go
    // through without it.
    if (a_Index == kEnglishOnlySize && HasNonEnglishMessage(m_Working)) {
        if (ShowMessage(DesignerString(IDS_NON_ENGLISH_LOST), MsgButtons::YesNoDefaultNo, MsgIcon::Question)
            != MsgAnswer::Yes) {
            // The combo already shows the new entry when activated arrives, so it is set back. The
            // copy has not been changed yet.
            m_pFontSize->setCurrentIndex(m_PreviousFontSize);
            return;
        }
        StripNonEnglishMessages();
    }
    // Compared with the stored index, not the one shown: if a stored 9 is displayed as entry 1,
    // picking entry 1 counts as a change and stores 1.
    if (quint32(a_Index) != m_Working.m_FontSizeIndex)
        m_bModified = true;
    m_PreviousFontSize = a_Index;
    m_Working.m_FontSizeIndex = quint32(a_Index);
    ApplyFontSize(a_Index);
    // Messages may have been shortened above, and the table still shows the old texts.
    BuildRows();
}

// A message with no English character is left empty: the user learns which,
// since the panel shows no text for them.
void CEventAlarmListDlg::StripNonEnglishMessages()
{
    QStringList emptied;
    for (int row = 0; row < m_Working.m_Items.size(); ++row) {
        QString& message = m_Working.m_Items[row].m_Message;
        // Messages that are entirely ASCII are left exactly as they are.
        if (CountNonAsciiChars(message) == 0)
            continue;
        // "Pump过热" becomes "Pump", while "过热" becomes empty and its row number goes into the
        // warning.
        const QString english = KeepVisibleAscii(message);
        if (english.isEmpty())
            emptied.append(QString::number(row));
        message = english;
        m_bModified = true;
    }
    // One warning covers all emptied rows, for example "0, 3", instead of a box for each.
    if (!emptied.isEmpty())
        ShowMessage(FormatPrintf(DesignerString(IDS_ALARM_MESSAGES_EMPTIED), {emptied.join(QStringLiteral(", "))}),
                    MsgButtons::Ok, MsgIcon::Warning);
}

void CEventAlarmListDlg::OnLanguageChosen(int a_Index)
{
    m_Working.m_LangIndex = quint32(a_Index);
    // The new language brings its own list of fonts, and the old choice goes with the old list.
    // OnFontChosen() then stores the font now selected, so the copy never keeps a font from the
    // previous language's list unnoticed.
    SetupLangFontCombo(m_pFont, a_Index);
    OnFontChosen();
    // Set without a comparison, so picking the same language again also counts as a change.
    m_bModified = true;
}

void CEventAlarmListDlg::OnFontChosen()
{
    const QString font = GetComboText(m_pFont);
    if (font != m_Working.m_FontName)
        m_bModified = true;
    m_Working.m_FontName = font;
}

void CEventAlarmListDlg::OnLanguageSettings()
{
    OpenLanguageSettings();
    // The list is filled again so that it shows the project's languages as they stand after the
    // call.
    RefillLanguages();
}

void CEventAlarmListDlg::RefillLanguages()
{
    FillLanguageCombo(m_pLanguage, int(m_Working.m_LangIndex));
}

void CEventAlarmListDlg::OnAlarmFrameChosen()
{
    // Entries are frame numbers as text; the placeholder entry gives 0, and so would an empty
    // text.
    const quint32 frame = GetComboText(m_pAlarmFrame).toUInt();
    if (frame != m_Working.m_AlarmFrame)
        m_bModified = true;
    m_Working.m_AlarmFrame = frame;
}

void CEventAlarmListDlg::OnAutoPopupClicked()
{
    // Stored as 1 or 0; Load() treats a value other than 0 as checked.
    m_Working.m_AutoPopup = m_pAutoPopup->isChecked() ? 1 : 0;
    m_bModified = true;
}

// The list is written back as it stands: it holds no two equal items, and a
// stored project's list keeps every item it had.
void CEventAlarmListDlg::accept()
{
    CWX700Project* project = m_Doc.GetProject();
    if (project) {
        // Must come before QDialog::accept(): that hides the window, and hideEvent() then calls
        // Unload(), which empties m_Working. In the reverse order the project would receive an
        // empty list.
        project->m_EventDefine = m_Working;
        m_Doc.SetModifiedFlag();
    }
    m_bModified = false;
    QDialog::accept();
    // Event list elements on the current frame are told once the project holds the new list.
    // Without a project or a current frame there is nothing to notify.
    if (CHMIFrame* frame = project ? m_Doc.GetCurrentFrame() : nullptr) {
        for (CGraphElement* element : frame->GetElementList())
            if (element->GetType() == ElementEventList)
                NotifyElementChanged(element);
    }
}

void CEventAlarmListDlg::Discard()
{
    hide();
    // hide() brings a hide event only if the window was visible, so the copy is dropped explicitly
    // as well. Doing it twice does no harm.
    Unload();
}

void CEventAlarmListDlg::SwapPorts(int a_PortA, int a_PortB)
{
    // The working copy is separate from the project's list, so a port swap has to be applied here
    // too; otherwise OK would write the old ports back. While the window is hidden the copy has no
    // items and the table stays empty.
    m_Working.SwapPorts(a_PortA, a_PortB);
    BuildRows();
}

void CEventAlarmListDlg::RevalidateAddresses()
{
    // Also acts on the copy alone, and the rows are rebuilt because their port and address texts
    // may have changed.
    m_Working.RevalidateAddresses();
    BuildRows();
}
