#pragma once

#include <QWizardPage>

#include <array>
#include <memory>

class CHardwareConfig;
class CWX700Project;
class QComboBox;
class QLabel;

// The model page: the hardware library's panel models, with the details of
// the chosen one. The page owns the chosen model, read from the library.
class CNewProjectHmi : public QWizardPage
{
public:
    static constexpr int kDetailTexts = 11;

    explicit CNewProjectHmi(QWidget* a_Parent = nullptr);
    ~CNewProjectHmi() override;

    // The chosen model; none when the library holds no readable model.
    const CHardwareConfig* CurrentModel() const { return m_pModel.get(); }
    int ApplyToProject(CWX700Project& a_Project) const;

    QComboBox* ModelCombo() const { return m_pModels; }
    // Name, screen size, resolution, colours, keys, touch, encoder, ports 1..4.
    QLabel* DetailText(int a_Index) const { return m_Details[size_t(a_Index)]; }

    void OnModelChanged();

private:
    void ShowDetails();

    QComboBox* m_pModels = nullptr;
    std::array<QLabel*, kDetailTexts> m_Details{};
    std::unique_ptr<CHardwareConfig> m_pModel;
};

// "色彩: 单色" for one colour bit, else "色彩: %d色" with 2 to the power of
// the bits, worked out in 64 bits and capped, so no palette overflows.
QString ColourText(int a_Palette);
// A port's line in the model's details: the serial interfaces it offers, or
// whether the CAN port is enabled; empty for any other port.
QString PortDetailText(const struct HardwarePort& a_Port);
