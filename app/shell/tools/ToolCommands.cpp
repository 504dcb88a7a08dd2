/*
 * Does three separate jobs: converts the stored phases to another unit, deletes result folders
 * that no model in the database names, and runs an angle calculation registered at run time. The
 * cleanup first builds the full list of unused folders, then puts them to the user one by one. The
 * phase unit is held both in the database and in dmKqz, which is updated only after the commit.
 * The registered function is shared state, set and copied under a mutex.
 */
#include "ToolCommands.h"

#include "DelphiFormat.h"
#include "ProgramHooks.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <mutex>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Table and phase column pairs. A phase column left out of this list would keep its old unit after
// a change.
const char* const kPhaseColumns[][2] = {{"MALHA", "MALFASE"},
                                        {"CONSTANTEDEMARE", "CTMFASE"},
                                        {"INFEREANALISEMARE", "IAMDIFFASE"},
                                        {"RESULANALISEMARE", "RAMFASE"},
                                        {"CONSTANTESDAPREVISAO", "CDAFASE"}};

// Every study folder with the result folder of each of its models, 1D ones included.
const char* const kModelFolders =
    "SELECT * FROM (SELECT ESTDIRETORIOBASE,MDHDIRETORIO AS DIR FROM ESTUDO E,MODELOHIDRODINAMICO MH WHERE "
    "MH.ESTID=E.ESTID UNION SELECT ESTDIRETORIOBASE,MTLDIRETORIO AS DIR FROM ESTUDO E,MODELOLAGRANGEANO ML "
    "WHERE ML.ESTID=E.ESTID UNION SELECT ESTDIRETORIOBASE,MT2DIRETORIO AS DIR FROM ESTUDO E,MODELOTRANSPORTE2DH "
    "ME WHERE ME.ESTID=E.ESTID UNION SELECT ESTDIRETORIOBASE,MSDDIRETORIO AS DIR FROM ESTUDO E,MODELOSEDIMENTO "
    "MS WHERE MS.ESTID=E.ESTID UNION SELECT ESTDIRETORIOBASE,RDFDIRETORIO AS DIR FROM ESTUDO E,REFDIF MPO WHERE "
    "MPO.ESTID=E.ESTID UNION SELECT ESTDIRETORIOBASE,MGODIRETORIO AS DIR FROM ESTUDO E,MODGERACAOONDA MO WHERE "
    "MO.ESTID=E.ESTID UNION SELECT ESTDIRETORIOBASE,PRADUNIRETORIO AS DIR FROM ESTUDO E,KELVRA1D K1 WHERE "
    "K1.ESTID=E.ESTID UNION SELECT ESTDIRETORIOBASE,MT1DIRETORIO AS DIR FROM ESTUDO E,MODTRANSP1D T1 WHERE "
    "T1.ESTID=E.ESTID) ORDER BY ESTDIRETORIOBASE";

// The "Resultados" folder of a study as it is spelt on disk.
QString resultsFolder(const QString& studyFolder)
{
    // The folder's names are compared without case because a fixed path would miss "RESULTADOS" on
    // a case-sensitive file system. An empty result means there is none.
    const QDir study(QDir::fromNativeSeparators(studyFolder));
    for (const QString& name : study.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.compare(QLatin1String("Resultados"), Qt::CaseInsensitive) == 0)
            return study.filePath(name);
    return {};
}

// Built on the first call, so it is ready even when used during another source's static
// initialisation.
std::mutex& anglesMutex()
{
    static std::mutex m;
    return m;
}
CalculaAngulosFn& anglesFn()
{
    static CalculaAngulosFn fn;
    return fn;
}
PROGRAM_HOOK("setCalculaAngulosParaModTransporte", [] { return static_cast<bool>(anglesFn()); });

} // namespace

bool MudaUnidadeFase(int escolha)
{
    // Converting twice would corrupt the phases, so a choice already in force changes nothing.
    if (escolha == dmKqz->TipoFase())
        return false;
    // The factor is 180/pi: choice 1 turns 1.5708 radians into 90 degrees, another choice divides
    // back.
    const QString op = escolha == 1 ? QStringLiteral("*") : QStringLiteral("/");
    TADOConnectionZV& db = ProjectConnection();
    db.BeginTrans();
    try {
        for (const auto& tc : kPhaseColumns)
            db.Execute(QStringLiteral("UPDATE %1 SET %2=%2").arg(QLatin1String(tc[0]), QLatin1String(tc[1])) + op +
                       QStringLiteral("57.295779513082320876116851821966"));
        // Saved in the same transaction as the phases, so the recorded unit cannot disagree with
        // the values.
        db.Execute(
            QStringLiteral("UPDATE CODIGOSINTERNOS SET CICODIGO='%1' WHERE CITIPO='FASEMAREEMGRAU'").arg(escolha));
        db.CommitTrans();
    } catch (...) {
        db.RollbackTrans();
        throw;
    }
    dmKqz->SetTipoFase(escolha);
    return true;
}

QStringList diretoriosResultadoObsoletos()
{
    // The query joins through the model tables, so a study without models gives no row and its
    // folders are not offered.
    TADOQueryZv q(&ProjectConnection(), QString::fromLatin1(kModelFolders));
    q.Open();
    QStringList candidates; // as found on disk
    QSet<QString> used;     // upper-cased full paths
    QString previous;
    bool first = true;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString study = q.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString();
        const QString results = resultsFolder(study);
        // Rows are ordered by study, so its folders are listed only when the study changes.
        if (first || study != previous) {
            if (!results.isEmpty())
                for (const QFileInfo& fi : QDir(results).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
                    if (!fi.isSymLink())
                        candidates << fi.absoluteFilePath();
            previous = study;
            first = false;
        }
        const QString dir = q.FieldByName(QStringLiteral("DIR")).AsString().trimmed();
        // Upper case on both sides lets "Run1" in the database match "RUN1" on disk.
        if (!results.isEmpty() && !dir.isEmpty())
            used.insert(QDir(results).absoluteFilePath(QDir::fromNativeSeparators(dir)).toUpper());
    }
    QStringList orphans;
    // Compared only after the loop, since a later row may name a folder already listed.
    for (const QString& c : candidates)
        if (!used.contains(c.toUpper()) && !orphans.contains(c))
            orphans << c;
    return orphans;
}

int removeDiretoriosObsoletos(const std::function<bool(const QString&)>& confirm)
{
    int count = 0;
    for (const QString& folder : diretoriosResultadoObsoletos()) {
        const QString question =
            Format(tr("O diretório %s não esta associado a qualquer modelo cadastrado na base. Deseja remove-lo?"),
                   {QDir::toNativeSeparators(folder)});
        // The folder may have gone since the list was built. Without a confirm function nothing is
        // deleted.
        if (!QFileInfo(folder).isDir() || !confirm || !confirm(question))
            continue;
        // Only the folder's own plain files; a folder with sub-folders stays.
        QDir d(folder);
        for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(fi.absoluteFilePath());
        // rmdir removes only an empty folder, so the count holds just the folders really removed.
        if (QDir().rmdir(folder))
            ++count;
    }
    return count;
}

QString mensagemDiretoriosRemovidos(int count)
{
    if (count == 0)
        return tr("Não foi encontrado nenhum diretório que possa ser removido.");
    return Format(tr("Foram removidos %d diretório(s)."), {count});
}

void setCalculaAngulosParaModTransporte(CalculaAngulosFn fn)
{
    std::lock_guard<std::mutex> lock(anglesMutex());
    anglesFn() = std::move(fn);
}

bool CalculaAngulosParaModTransporte(QWidget* janela, int mdhid)
{
    // Copied under the lock but called outside it, so a long calculation does not block the setter
    // and may even call it without deadlock.
    CalculaAngulosFn fn;
    {
        std::lock_guard<std::mutex> lock(anglesMutex());
        fn = anglesFn();
    }
    if (!fn)
        return false;
    fn(janela, mdhid);
    return true;
}
