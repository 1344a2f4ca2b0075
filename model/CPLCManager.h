#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CPLCDefine;

// The catalogue of the protocol library under <program folder>/lib/plc: the
// manufacturers of index.CFG, in file order, each with the protocols found in
// its folder, sorted by identifier. Every identifier names exactly one
// protocol file: when two files carry the same identifier the first one in
// catalogue order is kept and the later one is reported and left out, so the
// definition a port loads and the driver packed for it come from one file.
class CPLCManager
{
public:
    struct Model
    {
        int m_Id = 0;
        QString m_Name;
        QString m_Path;
    };

    struct Manufacturer
    {
        QString m_Description;
        QString m_Dir;
        QList<Model> m_Models;
    };

    // Builds the catalogue of a_AppDir/lib/plc, reporting every file that
    // cannot be used.
    explicit CPLCManager(const QString& a_AppDir);

    // The program's catalogue, built from GetAppDir() on the first call and
    // kept until the program ends.
    static CPLCManager& Instance();

    // Appends the manufacturers' descriptions, in index order.
    void FillManufacturerCombo(QStringList& a_Texts) const;
    // Appends the protocol names of manufacturer a_Manufacturer, in model order.
    void GetModelNames(int a_Manufacturer, QStringList& a_Names) const;
    // The protocol file of model a_Model of manufacturer a_Manufacturer.
    QString ModelFile(int a_Manufacturer, int a_Model) const;
    // The protocol's driver for a port: the protocol file's path less ".CFG",
    // then "_<port>.bin".
    QString ProtocolBinPath(int a_Manufacturer, int a_Model, int a_Port) const;
    // 1 and the indexes of the model with that identifier; 0 when none has it.
    int FindById(int a_Id, int& a_Manufacturer, int& a_Model) const;
    // The protocol file of that identifier; empty when none has it.
    QString ProtocolFile(int a_Id) const;
    // Loads the protocol of that identifier into a_Define and gives the result
    // of CPLCDefine::Load; 0 with a_Define unchanged when no file has it.
    int LoadPortDefinition(CPLCDefine& a_Define, int a_Id) const;

    const QList<Manufacturer>& GetManufacturers() const { return m_Manufacturers; }

private:
    void ScanManufacturer(Manufacturer& a_Manufacturer, const QString& a_PlcDir);
    void IndexIdentifiers();
    const Model* FindModel(int a_Manufacturer, int a_Model) const;

    QList<Manufacturer> m_Manufacturers;
    QHash<int, QString> m_PathById;
};
