// The stored-query catalogue: one object for the program's life holding the
// project connection, the listing settings and the defined-parameter list;
// builds the generated menu of stored queries.
#pragma once

#include <QImage>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TADOConnectionZV;
class TMenuConsulta;
class QWidget;
namespace corvane {
class SqlDataset;
}

// Output kinds: bit n of TIPOCONSULTA stands for kind n.
enum TTipoSaida {
    tsTabela = 0,
    tsLinha = 1,
    tsBarrasVerticais = 2,
    tsBarrasHorizontais = 3,
    tsArea = 4,
    tsPontos = 5,
    tsPizza = 6,
    tsLogLin = 7,
    tsGantt = 8,
    tsBolhas = 9,
    tsFlechas = 10,
    tsRelatorio = 11
};
// Menu caption of kinds 0 to 10.
QString menuCaptionOfKind(int kind);

// The event the run window calls once before its first run (owner, query).
using TAntesConsultaEvent = std::function<void(QWidget* owner, corvane::SqlDataset& query)>;

class TMetaConsulta {
public:
    TMetaConsulta();
    ~TMetaConsulta();
    TMetaConsulta(const TMetaConsulta&) = delete;
    TMetaConsulta& operator=(const TMetaConsulta&) = delete;

    // The project connection; the run log and the column settings go
    // through it. Assigning one clears DatabaseName and SessionName.
    TADOConnectionZV* Connection() const { return connection_; }
    void setConnection(TADOConnectionZV* c);
    // The read-only connection on the project file on which stored and
    // lookup statements run (opened on first use, "Mode=Read").
    TADOConnectionZV& ReadConnection();

    // The alternative (non-ADO) access: nothing assigns or uses it.
    const QString& DatabaseName() const { return databaseName_; }
    void setDatabaseName(const QString& n);
    const QString& SessionName() const { return sessionName_; }
    void setSessionName(const QString& n);
    bool IsADO() const { return connection_ != nullptr; }
    bool IsBDE() const { return !databaseName_.isEmpty(); }

    // Settings of the window thread (its only user).
    QString ApplicationName;
    int UsrID = 0;
    bool UsesBibSecurity = true;
    TAntesConsultaEvent AntesConsulta;

    // Runs one statement on Connection.
    void ExecutaSQL(const QString& sql);

    // Rebuilds the stored-query entries under the menu; other entries stay.
    void MontaMenu(QMenu& menu);
    // Removes and frees every stored-query entry below the menu.
    static void LiberaMenu(QMenu& menu);
    // The folder entries of a menu path ("A\B\"), made when missing.
    static QMenu* AdicionaPath(QString path, QMenu* item);
    static QMenu* AdicionaNome(const QString& nome, QMenu* item);

    // The defined-parameter list (NAME=VALUE).
    QString ParamDefinido(const QString& parametro) const;
    void AdicionaParametro(const QString& parname, const QString& parvalue, bool reescrever);
    const QStringList& ParametrosDefinidos() const { return definidos_; }

    // The chart of kind `tipo` of a query drawn into an image, no window shown.
    QImage RetornaGrafico(int consultaId, int tipo, bool projeto, const QStringList* parametros);

    // What a click on a runnable entry does (the run window by default).
    static void mnuClick(const TMenuConsulta& item);

private:
    TADOConnectionZV* connection_ = nullptr;
    std::unique_ptr<TADOConnectionZV> readConnection_;
    unsigned long readInode_ = 0;
    QString databaseName_, sessionName_;
    QStringList definidos_;
};

// The program's catalogue.
TMetaConsulta& MetaConsulta();
