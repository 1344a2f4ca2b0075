/*
 * Edits the protocol and line settings of one serial port. Choosing a manufacturer fills the
 * protocol list and selects its first entry; choosing a protocol loads its definition into
 * m_pDefine, resets the advanced values and puts the protocol's defaults in the controls.
 * ApplyToPort() writes the result to a port, and LoadFromProject() replays the same steps before
 * laying the stored values over the defaults. SetPortCapabilities() must come before either, as it
 * fills the serial type list.
 */
#include "CNewProjectPlcCom.h"

#include "CHardwareConfig.h"
#include "CNewProjectPlcComAdv.h"
#include "CNumEdit.h"
#include "ComboUtils.h"
#include "CommuUtils.h"
#include "CPLCDefine.h"
#include "CPLCManager.h"
#include "CPortCom.h"
#include "CWX700Project.h"
#include "DesignerStrings.h"
#include "PortSettingCombos.h"
#include "WindowUtils.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A stored list position: the first item for one the list does not hold.
void SelectStoredIndex(QComboBox* a_Combo, quint32 a_Index)
{
    // A value such as 4294967295 does not fit an int, so everything above INT_MAX is passed on as
    // -1.
    SelectComboIndex(a_Combo, a_Index > quint32(INT_MAX) ? -1 : int(a_Index));
}

// The selected position; 0 while nothing is selected.
quint32 SelectedIndex(const QComboBox* a_Combo)
{
    // An empty selection is -1, which would turn into 4294967295 if it were cast directly.
    return quint32(qMax(0, a_Combo->currentIndex()));
}

} // namespace

CNewProjectPlcCom::CNewProjectPlcCom(int a_PortIndex, QWidget* a_Parent)
    : QWidget(a_Parent)
    , m_PortIndex(a_PortIndex)
{
    setObjectName(QStringLiteral("ComPage%1").arg(a_PortIndex));
    auto* grid = new QGridLayout;
    // Returns the label so that the station's label can be kept and disabled together with its
    // edit.
    const auto addRow = [&](int a_Row, const QString& a_Label, QWidget* a_Field) {
        auto* label = new QLabel(a_Label, this);
        grid->addWidget(label, a_Row, 0);
        grid->addWidget(a_Field, a_Row, 1);
        return label;
    };
    m_pManufacturer = AddCombo(QStringLiteral("Manufacturer"));
    m_pProtocol = AddCombo(QStringLiteral("Protocol"));
    m_pSerialType = AddCombo(QStringLiteral("SerialType"));
    m_pBaud = AddCombo(QStringLiteral("Baud"));
    m_pDataBits = AddCombo(QStringLiteral("DataBits"));
    m_pParity = AddCombo(QStringLiteral("Parity"));
    m_pStopBits = AddCombo(QStringLiteral("StopBits"));
    m_pStation = new CNumEdit(this);
    m_pStation->setObjectName(QStringLiteral("Station"));
    m_pStation->SetMode(1);
    m_pStation->SetMin(0);
    m_pStation->SetMax(kMaxPanelStation);
    m_pStation->installEventFilter(this);
    addRow(0, QStringLiteral("设备(厂商)分类"), m_pManufacturer);
    addRow(1, QStringLiteral("设备型号"), m_pProtocol);
    addRow(2, QStringLiteral("通讯类型"), m_pSerialType);
    addRow(3, QStringLiteral("波特率"), m_pBaud);
    addRow(4, QStringLiteral("数据位"), m_pDataBits);
    addRow(5, QStringLiteral("奇偶校验"), m_pParity);
    addRow(6, QStringLiteral("停止位"), m_pStopBits);
    m_pStationLabel = addRow(7, QStringLiteral("从设备号"), m_pStation);

    m_pRestore = new QPushButton(QStringLiteral("恢复默认"), this);
    m_pRestore->setObjectName(QStringLiteral("RestoreDefaults"));
    m_pAdvanced = new QPushButton(QStringLiteral("高级设定"), this);
    m_pAdvanced->setObjectName(QStringLiteral("Advanced"));
    for (QPushButton* button : {m_pRestore, m_pAdvanced})
        button->setAutoDefault(false);
    grid->addWidget(m_pRestore, 8, 0);
    grid->addWidget(m_pAdvanced, 8, 1);

    auto* compatible = new QGroupBox(QStringLiteral("兼容型号"), this);
    auto* compatibleLayout = new QVBoxLayout(compatible);
    for (QLabel*& text : m_Compatible) {
        text = new QLabel(compatible);
        // A long model name is cut rather than widening the page.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        compatibleLayout->addWidget(text);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 3);
    layout->addWidget(compatible, 2);

    FillBaudRateCombo(m_pBaud);
    FillDataBitCombo(m_pDataBits);
    FillParityCombo(m_pParity);
    FillStopBitCombo(m_pStopBits);
    // The "not used" entry takes position 0, so a manufacturer's position in the combo is one more
    // than its index in CPLCManager: combo position 3 is index 2.
    QStringList manufacturers{DesignerString(IDS_PLC_NOT_USED)};
    CPLCManager::Instance().FillManufacturerCombo(manufacturers);
    FillComboFromList(m_pManufacturer, manufacturers, true);
    ComboSetCurSel(m_pManufacturer, 0);
    // Setting the combo from code does not emit activated. This call brings the page into its
    // unused state, with the settings disabled.
    OnManufacturerChanged();

    connect(m_pManufacturer, &QComboBox::activated, this, &CNewProjectPlcCom::OnManufacturerChanged);
    connect(m_pProtocol, &QComboBox::activated, this, &CNewProjectPlcCom::OnProtocolChanged);
    connect(m_pRestore, &QPushButton::clicked, this, &CNewProjectPlcCom::OnRestoreDefaults);
    connect(m_pAdvanced, &QPushButton::clicked, this, &CNewProjectPlcCom::OnAdvanced);
}

CNewProjectPlcCom::~CNewProjectPlcCom() = default;

QComboBox* CNewProjectPlcCom::AddCombo(const QString& a_Name)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(a_Name);
    return combo;
}

// Rebuilds the list and then tries to select the type that was shown before. Positions depend on
// the port: with only m_Rs232 and m_Rs485_4 set, type 2 sits at position 1. For this reason the
// type is handled by its text elsewhere in the class, not by position.
void CNewProjectPlcCom::SetPortCapabilities(const HardwarePort& a_Port)
{
    const QString shown = GetComboText(m_pSerialType);
    m_pSerialType->clear();
    if (a_Port.m_Rs232)
        ComboInsertString(m_pSerialType, -1, SerialTypeToText(0));
    if (a_Port.m_Rs485_2)
        ComboInsertString(m_pSerialType, -1, SerialTypeToText(1));
    if (a_Port.m_Rs485_4)
        ComboInsertString(m_pSerialType, -1, SerialTypeToText(2));
    SelectComboString(m_pSerialType, shown);
}

// The manufacturer combo is not in the list, since it is the control that puts an unused port back
// in use.
void CNewProjectPlcCom::EnableSettings(bool a_Enable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_pProtocol, m_pSerialType, m_pBaud, m_pDataBits,
                                                            m_pParity, m_pStopBits, m_pStationLabel, m_pStation,
                                                            m_pRestore, m_pAdvanced})
        control->setEnabled(a_Enable);
}

void CNewProjectPlcCom::OnManufacturerChanged()
{
    m_pProtocol->clear();
    const int manufacturer = m_pManufacturer->currentIndex();
    if (manufacturer > 0) {
        QStringList names;
        CPLCManager::Instance().GetModelNames(manufacturer - 1, names);
        FillComboFromList(m_pProtocol, names, true);
    }
    // Position 0 leaves the protocol list empty, and so does a manufacturer without models; both
    // count as an unused port.
    m_InUse = m_pProtocol->count() > 0;
    EnableSettings(m_InUse);
    for (QLabel* text : m_Compatible)
        text->clear();
    if (!m_InUse) {
        // Nothing of a protocol is kept for an unused port: choosing a
        // protocol again starts from its own defaults.
        m_pDefine.reset();
        m_LoadedManufacturer = 0;
        m_LoadedProtocol = -1;
        return;
    }
    ComboSetCurSel(m_pProtocol, 0);
    OnProtocolChanged();
}

// m_pDefine, m_LoadedManufacturer and m_LoadedProtocol change together, and only after a
// successful read. On failure they still describe the last protocol that loaded, which
// RestoreProtocolSelection() relies on.
bool CNewProjectPlcCom::LoadSelectedProtocol()
{
    const int manufacturer = m_pManufacturer->currentIndex();
    const int protocol = m_pProtocol->currentIndex();
    if (manufacturer < 1 || protocol < 0)
        return false;
    auto define = std::make_unique<CPLCDefine>();
    if (!define->Load(CPLCManager::Instance().ModelFile(manufacturer - 1, protocol)))
        return false;
    m_pDefine = std::move(define);
    m_LoadedManufacturer = manufacturer;
    m_LoadedProtocol = protocol;
    return true;
}

// Puts the combos back to the last loaded protocol. If manufacturer 2, protocol 1 was loaded and
// the first protocol of manufacturer 3 cannot be read, the combos return to 2 and 1, with the
// names of manufacturer 2 filled in again. With nothing loaded, the port goes back to "not used".
// Line settings and advanced values are not touched.
void CNewProjectPlcCom::RestoreProtocolSelection()
{
    ComboSetCurSel(m_pManufacturer, m_pDefine ? m_LoadedManufacturer : 0);
    m_pProtocol->clear();
    if (m_pDefine) {
        QStringList names;
        CPLCManager::Instance().GetModelNames(m_LoadedManufacturer - 1, names);
        FillComboFromList(m_pProtocol, names, true);
        ComboSetCurSel(m_pProtocol, m_LoadedProtocol);
    }
    m_InUse = m_pDefine != nullptr;
    EnableSettings(m_InUse);
    ShowCompatibleModels();
}

// A successful load discards the user's advanced values and line settings in favour of the
// protocol's own. Picking the protocol already shown does so too, as activated is also emitted
// when the choice stays the same.
void CNewProjectPlcCom::OnProtocolChanged()
{
    if (!LoadSelectedProtocol()) {
        RestoreProtocolSelection();
        return;
    }
    m_Defaults = ProtocolAdvancedValues(*m_pDefine);
    m_Current = m_Defaults;
    ShowCompatibleModels();
    OnRestoreDefaults();
}

void CNewProjectPlcCom::ShowCompatibleModels()
{
    const QStringList models = m_pDefine ? m_pDefine->GetSupportPlc() : QStringList();
    // value() gives an empty text past the end of the list, which clears labels left from a longer
    // one; models beyond the last label are not shown.
    for (int i = 0; i < kCompatibleTexts; ++i)
        m_Compatible[size_t(i)]->setText(models.value(i));
}

// Resets the station and the line settings only. The advanced values in m_Current stay, and are
// reset in OnProtocolChanged() instead.
void CNewProjectPlcCom::OnRestoreDefaults()
{
    if (!m_pDefine)
        return;
    // Only a protocol in which the panel is the slave has a station number. For others the edit is
    // emptied and disabled, and the event filter leaves a disabled edit empty.
    const bool hasStation = m_pDefine->IsPanelSlave() != 0;
    m_pStationLabel->setEnabled(hasStation);
    m_pStation->setEnabled(hasStation);
    m_pStation->setText(hasStation ? QStringLiteral("1") : QString());
    const SerialDefaults& defaults = m_pDefine->GetSerialDefaults();
    // Selected by text, because the position of a type in the list depends on the port's
    // interfaces.
    SelectComboString(m_pSerialType, SerialTypeToText(defaults.m_SerialType));
    SelectComboIndex(m_pBaud, defaults.m_BaudIndex);
    SelectComboIndex(m_pDataBits, defaults.m_DataBitsIndex);
    SelectComboIndex(m_pParity, defaults.m_Parity);
    SelectComboIndex(m_pStopBits, defaults.m_StopBitsIndex);
}

void CNewProjectPlcCom::OnAdvanced()
{
    CNewProjectPlcComAdv dialog(m_Current, m_Defaults, this);
    dialog.exec();
}

int CNewProjectPlcCom::ApplyToPort(CPortCom& a_Port) const
{
    // A port whose first protocol could not be read has none: it stays unused.
    a_Port.m_Used = m_InUse && m_pDefine ? 1 : 0;
    // For an unused port only m_Used is written; its other fields keep what they held.
    if (!a_Port.m_Used)
        return 1;
    a_Port.m_ProtocolId = quint32(m_pDefine->GetId());
    const int serialType = TransSerialType(GetComboText(m_pSerialType));
    // A negative result is stored as type 0, as the field is unsigned.
    a_Port.m_SerialType = quint32(qMax(0, serialType));
    a_Port.m_BaudIndex = SelectedIndex(m_pBaud);
    a_Port.m_DataBitsIndex = SelectedIndex(m_pDataBits);
    a_Port.m_ParityIndex = SelectedIndex(m_pParity);
    a_Port.m_StopBitsIndex = SelectedIndex(m_pStopBits);
    a_Port.m_PanelIsSlave = quint32(m_pDefine->IsPanelSlave());
    // When the panel is not the slave, the station stored in the port is left as it is.
    if (a_Port.m_PanelIsSlave)
        a_Port.m_PanelStation = quint32(CorrectedValue(m_pStation));
    // The order is a contract: entry i here, entry i of the values in LoadFromProject() and entry
    // i of m_Current must mean the same setting. Index 3, for example, is the word packet size in
    // both lists. m_Current must not hold more than these eleven entries.
    quint32* values[] = {&a_Port.m_CommTimeout, &a_Port.m_ProtocolTimeout1, &a_Port.m_ProtocolTimeout2,
                         &a_Port.m_WordPacketSize, &a_Port.m_BitPacketSize, &a_Port.m_WordPacketGap,
                         &a_Port.m_BitPacketGap, &a_Port.m_CommInterval, &a_Port.m_MessageTime,
                         &a_Port.m_Retries, &a_Port.m_KeepRetrying};
    for (size_t i = 0; i < m_Current.size(); ++i)
        *values[i] = m_Current[i];
    return 1;
}

// Stored values go in last, because OnManufacturerChanged() and OnProtocolChanged() fill the
// controls and m_Current with defaults and would overwrite them.
void CNewProjectPlcCom::LoadFromProject(CWX700Project& a_Project)
{
    const CPortCom& port = *a_Project.GetPortCom(m_PortIndex);
    int manufacturer = 0;
    int protocol = 0;
    // A port that is unused, or whose protocol id CPLCManager does not find, is shown as "not
    // used".
    if (!port.m_Used || !CPLCManager::Instance().FindById(int(port.m_ProtocolId), manufacturer, protocol)) {
        ComboSetCurSel(m_pManufacturer, 0);
        OnManufacturerChanged();
        return;
    }
    // The found manufacturer index is moved past the "not used" entry: index 2, protocol 4 selects
    // positions 3 and 4. The protocol can be selected only after OnManufacturerChanged() has
    // filled its list.
    ComboSetCurSel(m_pManufacturer, manufacturer + 1);
    OnManufacturerChanged();
    ComboSetCurSel(m_pProtocol, protocol);
    OnProtocolChanged();
    SelectComboString(m_pSerialType, SerialTypeToText(int(port.m_SerialType)));
    SelectStoredIndex(m_pBaud, port.m_BaudIndex);
    SelectStoredIndex(m_pDataBits, port.m_DataBitsIndex);
    SelectStoredIndex(m_pParity, port.m_ParityIndex);
    SelectStoredIndex(m_pStopBits, port.m_StopBitsIndex);
    // A stored station above kMaxPanelStation is shown as that maximum, the same upper bound the
    // edit was given.
    if (port.m_PanelIsSlave)
        m_pStation->setText(QString::number(qMin(port.m_PanelStation, kMaxPanelStation)));
    const quint32 values[] = {port.m_CommTimeout, port.m_ProtocolTimeout1, port.m_ProtocolTimeout2,
                              port.m_WordPacketSize, port.m_BitPacketSize, port.m_WordPacketGap,
                              port.m_BitPacketGap, port.m_CommInterval, port.m_MessageTime,
                              port.m_Retries, port.m_KeepRetrying};
    for (size_t i = 0; i < m_Current.size(); ++i)
        m_Current[i] = qMin(values[i], AdvancedValueMax(int(i)));
}

// Enter and Esc stay inside the page, so that they do not close the wizard.
void CNewProjectPlcCom::keyPressEvent(QKeyEvent* a_Event)
{
    if (IsEnterOrEscKey(a_Event)) {
        a_Event->accept();
        return;
    }
    QWidget::keyPressEvent(a_Event);
}

// A station edit left empty gets "1" (before the edit's own correction).
bool CNewProjectPlcCom::eventFilter(QObject* a_Watched, QEvent* a_Event)
{
    if (a_Watched == m_pStation && a_Event->type() == QEvent::FocusOut && m_pStation->text().isEmpty()
        && m_pStation->isEnabled())
        m_pStation->setText(QStringLiteral("1"));
    // The event goes on to the edit after the text is set, so its own focus handling already sees
    // "1".
    return QWidget::eventFilter(a_Watched, a_Event);
}
