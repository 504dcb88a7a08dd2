// The program-wide data module: the one project connection through which every
// window, model and tool reaches the database, the second connection of the
// copy tool, two shared queries and the HTTP client of the update check.
//
// Its creation works out which database to open (the "/B <file>" switch, else
// the registry value "\Software\Corvane\BaseDeDados" "Nome"), connects to it,
// brings its schema to the current version and reads the tidal phase unit.
// It creates the application control (AppControl, with the program log) when
// none exists and frees it at its end. Whatever needs a window (questions,
// messages, ending the program) goes through the callbacks, which the program
// body fills.
#pragma once

#include "BaseEmUso.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TLogUso.h"
#include "UpdateHttpClient.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TdmKqz : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        // Hears every line the data module writes to the program log.
        std::function<void(const QString&)> addLog;
        // Saves the program log to a folder (default: the application control's SaveLog).
        std::function<void(const QString&)> saveLog;
        // A Yes/No question; true for Yes (without it the answer is No).
        std::function<bool(const QString&)> confirm;
        // An information box with the OK button.
        std::function<void(const QString&)> inform;
        // The standard error box of an error that escapes the creation.
        std::function<void(const QString&)> showError;
        // Ends the program as soon as its message loop starts.
        std::function<void()> terminate;
    };

    static const QString kRegistryKey;  // "\Software\Corvane\BaseDeDados"
    static const QString kOpenQuestion; // the question after a failed opening (below its reason)

    // The creation: `arguments` as the program got them (program name first).
    explicit TdmKqz(const QStringList& arguments, Callbacks callbacks = {}, QObject* parent = nullptr);
    // Closes the project connection.
    ~TdmKqz() override;

    int EstudoID() const { return VEstudoID; }
    void SetEstudoID(int id) { VEstudoID = id; }
    const QString& DatabaseFileName() const { return VDatabaseFileName; }
    void SetDatabaseFileName(const QString& f) { VDatabaseFileName = f; }
    // Tidal phase unit of the open database: 1 degrees, 0 radians.
    int TipoFase() const { return VTipoFase; }
    void SetTipoFase(int t) { VTipoFase = t; }
    // Schema version of the open database, as the upgrade left it.
    double versaoBase() const { return VVerBase; }

    // The project connection and the copy tool's second connection.
    TADOConnectionZV bdKqzADO;
    TADOConnectionZV bdPara;
    // Internal-condition kinds in the language :LINGUA, for the editors' lookups.
    TADOQueryZv sqlTipoCondInterna;
    // Hydrodynamic models coupled to a transport (:MT2ID), sediment (:MSDID)
    // or wave-generation (:MGOID) model.
    TADOQueryZv sqlMHAcoplado;
    corvane::UpdateHttpClient IdHTTP;

    // See ConnectionSetup.h.
    void DefineProvedor(TADOConnectionZV& connection, const QString& fileName);
    void MontaConexao(TADOConnectionZV& connection, const QString& fileName, const QString& provider);
    // Compacts a database file in place; refused (false, logged) while one of
    // the data module's connections is open on it, or while another instance
    // of the program has it open.
    bool CompactaBase(const QString& fileName);

    // Marks `fileName` as the base this instance has open (leaving the mark
    // of the one before); the text to tell the user when another instance
    // already has it open, empty otherwise.
    QString MarcaBaseAberta(const QString& fileName);

    // The schema upgrade of the database of `conec`; false when the user
    // declined the conversion of an old base (the connection is then closed).
    bool verVersao(TADOConnectionZV& conec);

    // true: opens a usage-log record of this run (system "KQZ", table
    // "KQZLOG", the computer's name; no connection, so nothing reaches a
    // database). false: logs "Saída" and ends the open record, if any.
    void Logger(bool bStatus);
    // Records now as the exit time of the open usage-log record.
    void SalvaLog();
    const TLogUso* LogUso() const { return logUso_.get(); }
    const QDateTime& HoraEntrada() const { return horaEntrada_; }

    // The map program is part of this program; the graph program too.
    bool SurferInstalado() const { return true; }
    bool GrapherInstalado() const { return true; }
    const QString& NomeProgSurfer() const { return VNomeProgSurfer; }
    // The help file beside the program.
    const QString& HelpFile() const { return helpFile_; }

    const Callbacks& callbacks() const { return callbacks_; }

private:
    void dmKqzCreate(const QStringList& arguments);
    void addLog(const QString& s) const;

    Callbacks callbacks_;
    int VTipoFase = 0;
    int VEstudoID = 0;
    double VVerBase = 0;
    QString VDatabaseFileName;
    std::unique_ptr<TLogUso> logUso_;
    QDateTime horaEntrada_;
    bool ownsAppControl_ = false;
    QString VNomeProgSurfer;
    QString helpFile_;
    MarcaBaseEmUso marca_;
};

// The one data module (null before its creation and after its end).
extern TdmKqz* dmKqz;

// The project connection of the data module; raises when there is none.
TADOConnectionZV& ProjectConnection();
