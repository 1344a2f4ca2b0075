/*
 * Lets the user pick a panel model and shows its details, one line of text per label. The
 * constructor fills the combo from the hardware library and loads the first model; later choices
 * arrive through OnModelChanged(), which replaces m_pModel and calls ShowDetails(). The page keeps
 * the loaded model, and CurrentModel() and ApplyToProject() both read it.
 */
#include "CNewProjectHmi.h"

#include "CHardwareConfig.h"
#include "ComboUtils.h"
#include "CWX700Project.h"
#include "DesignerStrings.h"
#include "HardwareLibrary.h"
#include "TextUtils.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// 2^62 is the largest power of two a signed 64-bit count holds.
constexpr int kLargestColourBits = 62;

} // namespace

QString ColourText(int a_Palette)
{
    if (a_Palette == 1)
        return DesignerString(IDS_HMI_MONOCHROME);
    // A palette of 8 gives 2^8 = 256 colours and 16 gives 65536. Zero or a negative palette is
    // raised to 0 bits, which gives 1.
    const int bits = qBound(0, a_Palette, kLargestColourBits);
    return DesignerString(IDS_HMI_COLOURS).replace(QStringLiteral("%d"), QString::number(qint64(1) << bits));
}

// A serial port with m_Rs232 and m_Rs485_4 set, named COM1, reads "COM1: RS232/RS422". With no
// interface set, the name and the colon remain.
QString PortDetailText(const HardwarePort& a_Port)
{
    if (a_Port.m_Type == QLatin1String("serial")) {
        QStringList lines;
        if (a_Port.m_Rs232)
            lines << QStringLiteral("RS232");
        if (a_Port.m_Rs485_2)
            lines << QStringLiteral("RS485");
        if (a_Port.m_Rs485_4)
            lines << QStringLiteral("RS422");
        return a_Port.m_DeviceName + QStringLiteral(": ") + lines.join(QLatin1Char('/'));
    }
    if (a_Port.m_Type == QLatin1String("can"))
        return FormatPrintf(DesignerString(a_Port.m_Can ? IDS_HMI_CAN : IDS_HMI_NO_CAN), {a_Port.m_DeviceName});
    return QString();
}

CNewProjectHmi::CNewProjectHmi(QWidget* a_Parent)
    : QWizardPage(a_Parent)
    , m_pModels(new QComboBox(this))
{
    setTitle(QStringLiteral("新建工程向导-选择文本类型"));
    m_pModels->setObjectName(QStringLiteral("Models"));
    auto* details = new QGroupBox(QStringLiteral("型号说明"), this);
    auto* detailLayout = new QVBoxLayout(details);
    for (QLabel*& text : m_Details) {
        text = new QLabel(details);
        detailLayout->addWidget(text);
    }
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("文本显示器型号"), m_pModels);
    form->addRow(details);

    QStringList descriptions;
    GetHardwareDescriptions(descriptions);
    FillComboFromList(m_pModels, descriptions, true);
    if (!descriptions.isEmpty()) {
        ComboSetCurSel(m_pModels, 0);
        // Selecting from code does not emit activated, so the first model has to be loaded by a
        // direct call.
        OnModelChanged();
    }
    connect(m_pModels, &QComboBox::activated, this, &CNewProjectHmi::OnModelChanged);
}

// Defined here, where CHardwareConfig is complete, since the unique_ptr member needs the full type
// to delete it.
CNewProjectHmi::~CNewProjectHmi() = default;

// Reads into a new object and swaps it in only on success. A model that cannot be read leaves the
// earlier model and its details in place.
void CNewProjectHmi::OnModelChanged()
{
    auto model = std::make_unique<CHardwareConfig>();
    if (!LoadHardwareByIndex(*model, m_pModels->currentIndex()))
        return;
    m_pModel = std::move(model);
    ShowDetails();
}

void CNewProjectHmi::ShowDetails()
{
    const CHardwareConfig& model = *m_pModel;
    const QStringList texts{
        FormatPrintf(DesignerString(IDS_HMI_NAME), {model.m_Name}),
        FormatPrintf(DesignerString(IDS_HMI_SCREEN_SIZE), {model.m_ScreenSize}),
        FormatPrintf(DesignerString(IDS_HMI_RESOLUTION), {model.m_ResolutionX, model.m_ResolutionY}),
        ColourText(model.m_Palette),
        FormatPrintf(DesignerString(IDS_HMI_KEYS), {model.m_KeyCount}),
        DesignerString(model.m_Touch ? IDS_HMI_TOUCH : IDS_HMI_NO_TOUCH),
        DesignerString(model.m_Encoder ? IDS_HMI_ENCODER : IDS_HMI_NO_ENCODER),
    };
    // There are 7 texts for 11 labels. value() gives an empty string past the end, so labels 7 to
    // 10 lose the port lines of the model shown before.
    for (int i = 0; i < kDetailTexts; ++i)
        m_Details[size_t(i)]->setText(texts.value(i));
    // Four port lines; a model with more ports than that shows none.
    const qsizetype ports = model.m_Ports.size();
    // Port i goes to label 7 + i, so a fourth port fills label 10, the last one; a fifth would
    // write past the array.
    if (ports > 4)
        return;
    for (qsizetype i = 0; i < ports; ++i)
        m_Details[size_t(texts.size() + i)]->setText(PortDetailText(model.m_Ports[i]));
}

// With no model loaded, the project keeps the model id it has. The result is 1 in either case.
int CNewProjectHmi::ApplyToProject(CWX700Project& a_Project) const
{
    if (m_pModel)
        a_Project.m_ModelId = quint32(m_pModel->m_Id);
    return 1;
}
