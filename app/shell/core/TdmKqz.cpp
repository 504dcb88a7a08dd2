/*
 * Owns the project's database connection and brings it into use at start-up. The constructor
 * publishes the object in dmKqz, makes sure an AppControl exists and runs dmKqzCreate, which finds
 * the file name, opens the base, checks its schema version, marks the file as in use and reads the
 * tidal phase unit. A failure on that way closes the connection and puts a question to the user.
 * Dialogs go through the callbacks, and a missing callback is tolerated. The rest of the program
 * reaches the connection through ProjectConnection.
 */
#include "TdmKqz.h"

#include "ConnectionSetup.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOMigration.h"
#include "TAppControl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

TdmKqz* dmKqz = nullptr;

const QString TdmKqz::kRegistryKey = QStringLiteral("\\Software\\Corvane\\BaseDeDados");
const QString TdmKqz::kOpenQuestion = QStringLiteral(
    "Por favor, selecione a Base de Dados do Projeto. Se for uso inicial, é necessário criar uma Base de Dados e "
    "cadastrar um Projeto. Continua?");

TADOConnectionZV& ProjectConnection()
{
    if (!dmKqz)
        throw corvane::ComponentError(QStringLiteral("O módulo de dados não foi criado."));
    return dmKqz->bdKqzADO;
}

TdmKqz::TdmKqz(const QStringList& arguments, Callbacks callbacks, QObject* parent)
    : QObject(parent),
      bdPara(QStringLiteral("Provider=") + kProvedorJet + QLatin1Char(';')),
      sqlTipoCondInterna(&bdKqzADO, QStringLiteral("SELECT CI.CIDESCRICAO, CI.CISEQ, CI.CICODIGO\n"
                                                   "FROM CODIGOSINTERNOS CI\n"
                                                   "WHERE (CI.CITIPO='TPCONDINT') AND (CI.CILINGUAGEM=:LINGUA)\n"
                                                   "ORDER BY CI.CISEQ")),
      sqlMHAcoplado(&bdKqzADO, QStringLiteral("SELECT MDHDIRETORIO,MDHID,MDHTITULORODADAMH\n"
                                              "FROM MODELOHIDRODINAMICO \n"
                                              "WHERE (MT2ID=:MT2ID) OR (MDHMT2ID_MSEDCOESIVO=:MT2ID) OR "
                                              "(MSDID=:MSDID) or (MGOID=:MGOID) ")),
      callbacks_(std::move(callbacks))
{
    sqlTipoCondInterna.setCursorLocation(clUseClient);
    sqlMHAcoplado.setCursorLocation(clUseClient);
    // Set before dmKqzCreate, so that ProjectConnection already works for code called during
    // start-up. A second instance leaves the first one in place.
    if (!dmKqz)
        dmKqz = this;
    // AppControl must exist before dmKqzCreate, which writes to its log when the base fails to
    // open. The flag makes the destructor delete it only if it was created here.
    if (!AppControl) {
        new TAppControl(); // sets AppControl
        ownsAppControl_ = true;
    }
    dmKqzCreate(arguments);
}

TdmKqz::~TdmKqz()
{
    // The usage record ends first, while AppControl and the connections still exist.
    logUso_.reset();
    if (ownsAppControl_ && AppControl)
        delete AppControl;
    bdKqzADO.Close();
    bdPara.Close();
    // From here on ProjectConnection raises its error instead of returning a destroyed connection.
    if (dmKqz == this)
        dmKqz = nullptr;
}

void TdmKqz::addLog(const QString& s) const
{
    if (AppControl)
        AppControl->AddLog(s);
    if (callbacks_.addLog)
        callbacks_.addLog(s);
}

void TdmKqz::Logger(bool bStatus)
{
    if (bStatus) {
        horaEntrada_ = QDateTime::currentDateTime();
        logUso_ = TLogUso::Inicia(QStringLiteral("KQZ"), QStringLiteral("DBKQZ"), QStringLiteral("KQZLOG"),
                                  QSysInfo::machineHostName(), nullptr);
    } else if (logUso_) {
        // Logged before the reset, while the record is still running. Without an earlier
        // Logger(true) this branch is not reached.
        addLog(QStringLiteral("Saída"));
        logUso_.reset(); // ends the record
    }
}

void TdmKqz::SalvaLog()
{
    if (logUso_)
        logUso_->Salva();
}

void TdmKqz::dmKqzCreate(const QStringList& arguments)
{
    // The map and graph programs are the program's own: nothing to look up.
    if (QCoreApplication::instance())
        helpFile_ = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane.chm");

    QString fileName = LeValorRegistro(kRegistryKey, QStringLiteral("Nome"), QLatin1Char('S'), QString()).toString();
    // Element 0 is the program itself: "program /b C:/dados/x.mdb" gives three arguments, and the
    // third replaces the name from the registry.
    if (arguments.size() >= 3 && arguments[1].toUpper() == QLatin1String("/B"))
        fileName = arguments[2];
    SetDatabaseFileName(fileName);

    try {
        DefineProvedor(bdKqzADO, fileName);
    } catch (const std::exception& e) {
        // An existing file that cannot be opened: reported, start-up goes on
        // with the connection closed.
        if (callbacks_.showError)
            callbacks_.showError(QString::fromUtf8(e.what()));
        return;
    }

    try {
        // An empty name or a missing file takes the way of a failed opening too; EAbort lets the
        // handler below ask without showing a reason.
        if (!QFileInfo(fileName).isFile())
            throw corvane::EAbort();
        bdKqzADO.Open();
        // A protected base is said at once; the user may still consult it.
        if (bdKqzADO.ReadOnly()) {
            // Without a confirm callback the answer counts as no, and the protected base is
            // refused.
            const bool consult =
                callbacks_.confirm &&
                callbacks_.confirm(Format(QStringLiteral("A base de dados %s está protegida contra gravação. Deseja "
                                                         "usá-la somente para leitura?"),
                                          {fileName}));
            if (!consult)
                throw corvane::ComponentError(
                    Format(QStringLiteral("A base de dados %s está protegida contra gravação."), {fileName}));
        }
        if (verVersao(bdKqzADO)) {
            // A base another instance has open is shared: the user is told
            // at start, before working on it.
            const QString emUso = MarcaBaseAberta(fileName);
            if (!emUso.isEmpty() && callbacks_.inform)
                callbacks_.inform(emUso);
            TADOQueryZv q(&bdKqzADO, QStringLiteral("SELECT CIDESCRICAO,CITIPO,CICODIGO FROM CODIGOSINTERNOS WHERE "
                                                    "CITIPO='FASEMAREEMGRAU'"));
            q.Open();
            if (q.IsEmpty())
                throw corvane::ComponentError(
                    QStringLiteral("A base de dados não tem a unidade de fase das constantes de maré."));
            // A code that is no integer raises a conversion error, which refuses the base just as
            // a missing row does.
            SetTipoFase(StrToInt(q.FieldByName(QStringLiteral("CICODIGO")).AsString().trimmed()));
        }
    } catch (const std::exception& e) {
        // A refused base is not used: nothing works on a schema the upgrade
        // did not bring to the current version.
        bdKqzADO.Close();
        // The failure may come after MarcaBaseAberta, for example when the phase unit is missing,
        // so the mark is released along with the connection.
        marca_.libera();
        const QString reason = QString::fromUtf8(e.what());
        addLog(QStringLiteral("Erro ao tentar abrir base. ") + QLatin1Char(' ') + reason);
        if (callbacks_.saveLog)
            callbacks_.saveLog(DiretorioLog());
        else if (AppControl)
            AppControl->SaveLog(DiretorioLog());
        // The user sees why the base was refused; a missing file is told after
        // the answer.
        const bool silent = dynamic_cast<const corvane::EAbort*>(&e) != nullptr;
        const QString question = silent ? kOpenQuestion : reason + QStringLiteral("\n\n") + kOpenQuestion;
        // No callback counts as no. After a yes, start-up goes on with the connection closed, so
        // that a base can be chosen or created.
        const bool yes = callbacks_.confirm && callbacks_.confirm(question);
        if (!yes) {
            if (callbacks_.terminate)
                callbacks_.terminate();
            return;
        }
        if (!fileName.isEmpty() && !QFileInfo::exists(fileName) && callbacks_.inform)
            callbacks_.inform(Format(QStringLiteral("A base de dados %s não foi encontrada."), {fileName}));
    }
}

void TdmKqz::DefineProvedor(TADOConnectionZV& connection, const QString& fileName)
{
    ::DefineProvedor(connection, fileName);
}

void TdmKqz::MontaConexao(TADOConnectionZV& connection, const QString& fileName, const QString& provider)
{
    ::MontaConexao(connection, fileName, provider);
}

bool TdmKqz::CompactaBase(const QString& fileName)
{
    // Canonical paths are compared, so a base opened through a link or a relative path is still
    // recognised. The path of a file that does not exist is empty; without the isEmpty test, two
    // missing files would compare equal.
    const QString target = QFileInfo(fileName).canonicalFilePath();
    for (const TADOConnectionZV* c : {&bdKqzADO, &bdPara}) {
        if (c->Connected() && !target.isEmpty() && QFileInfo(c->fileName()).canonicalFilePath() == target) {
            addLog(QStringLiteral("Não conseguiu compactar a base de dados."));
            addLog(QStringLiteral("A base de dados está aberta; feche a conexão antes de compactá-la."));
            return false;
        }
    }
    // The compacted copy replaces the file: another instance working on it
    // would go on writing into the replaced one.
    if (const auto outra = MarcaBaseEmUso::outraInstancia(fileName)) {
        addLog(QStringLiteral("Não conseguiu compactar a base de dados."));
        addLog(textoBaseEmUso(fileName, *outra));
        return false;
    }
    // The "::" is required: inside the class, the plain name finds this method and not the free
    // routine.
    return ::CompactaBase(fileName, [this](const QString& s) { addLog(s); });
}

QString TdmKqz::MarcaBaseAberta(const QString& fileName)
{
    // The mark is set through marca_, which keeps it after the return; dmKqzCreate releases it if
    // opening fails later.
    const std::optional<OutraInstancia> outra = marca_.marca(fileName);
    return outra ? textoBaseEmUso(fileName, *outra) : QString();
}

bool TdmKqz::verVersao(TADOConnectionZV& conec)
{
    corvane::schema::SchemaMigration::Callbacks cb;
    cb.addLog = [this](const QString& s) { addLog(s); };
    cb.confirm = callbacks_.confirm;
    cb.decimalSeparator = FormatSettings().DecimalSeparator;
    double version = 0;
    const bool result = corvane::schema::verVersao(conec, cb, corvane::schema::StepTable::standard(), &version);
    // VVerBase describes the project's base, so checking another connection must not overwrite it.
    // If the check throws, it keeps its former value.
    if (&conec == &bdKqzADO)
        VVerBase = version;
    return result;
}
