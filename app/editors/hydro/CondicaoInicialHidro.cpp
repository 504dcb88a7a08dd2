/*
 * Changes the stored initial state of a hydrodynamic model by bulk edit, text import, result
 * import or smoothing. Each path updates existing rows and groups its writes, so a failure part
 * way does not leave a half-changed state. The imports also drive the wait window and report
 * failures through the callbacks they are given. The result import additionally carries the state
 * over to the coupled 1D models, and touches their files only once the database work has
 * succeeded. The reset of the 1D transport models is reached through an installed function shared
 * by the whole program.
 */
#include "CondicaoInicialHidro.h"

#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "LeituraCampos.h"
#include "ProgramHooks.h"
#include "ResultLayouts.h"
#include "SqliteStatement.h"
#include "StudyFolders.h"
#include "TMalha1D.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDir>

#include <map>
#include <memory>
#include <set>

namespace {

// The function object lives inside this accessor, so it is constructed on first use and can be
// reached during static initialisation, whatever order the units start in.
std::function<void(int)>& reiniciaInstalado()
{
    static std::function<void(int)> f;
    return f;
}
PROGRAM_HOOK("DefineReiniciaModelosTransp1D", [] { return static_cast<bool>(reiniciaInstalado()); });

// One import's wait window, closed on every path.
struct Espera {
    // Only a reference is held, so the callbacks must outlive the window. Each one is optional and
    // is tested before it is called.
    const TImportacaoUi& ui;
    Espera(const TImportacaoUi& u, int passos) : ui(u)
    {
        if (ui.hourGlass)
            ui.hourGlass(true);
        if (ui.waitStart)
            ui.waitStart(passos);
    }
    ~Espera()
    {
        if (ui.waitClose)
            ui.waitClose();
        if (ui.hourGlass)
            ui.hourGlass(false);
    }
    void passo() const
    {
        if (ui.waitStep)
            ui.waitStep();
    }
};

// Uses the same test as the import loop, so the number checked beforehand is the number of lines
// the loop will read.
int contaLinhasDados(const QStringList& linhas)
{
    int n = 0;
    for (const QString& l : linhas)
        if (!LinhaSemDados(l))
            ++n;
    return n;
}

// The 2DH result rows of one time into the model's rows (row i is node i).
void gravaResultado2D(int mdhid, int malid, const QString& pasta, double tempo)
{
    const QString arquivo = QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Hidro, tempo));
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    ds.setLogChanges(false);
    // A field cut short (or of another mesh) would leave nodes of the old state.
    corvane::SqliteStatement nos(ProjectConnection().handle(),
                                 QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=?1"));
    nos.bind(1, malid);
    if (nos.step())
        ExigeLinhasCampo(arquivo, ds.rowCount(), static_cast<std::size_t>(nos.value(0).toLongLong()),
                         ItensCampo::NosMalha);
    // The field indexes are looked up once by name, before the loop, so the column order of the
    // file does not matter and no name is searched for per row.
    const int cu = ds.fieldByName("U").index(), cv = ds.fieldByName("V").index(),
              ce = ds.fieldByName("ELEVACAO").index();
    corvane::SqliteStatement st(ProjectConnection().handle(),
                                QStringLiteral("UPDATE CONDICAOINICIAL SET CDIU=?1, CDIV=?2, CDIELEVACAO=?3 "
                                               "WHERE MDHID=?4 AND MALID=?5 AND NONUMERO=?6"));
    for (std::size_t i = 0; i < ds.rowCount(); ++i) {
        // A statement that has been stepped must be reset before new values can be bound to it, so
        // each round starts here.
        st.reset();
        st.bind(1, ds.floatAt(i, cu));
        st.bind(2, ds.floatAt(i, cv));
        st.bind(3, ds.floatAt(i, ce));
        st.bind(4, mdhid);
        st.bind(5, malid);
        st.bind(6, static_cast<int>(i + 1));
        st.step();
    }
}

struct Modelo1D {
    int mh1id = 0, m1did = 0, tipoValor = 0;
    QString diretorio;
};

std::vector<Modelo1D> modelos1DAcoplados(int mdhid)
{
    std::vector<Modelo1D> r;
    // The subquery gives each 1D model once, even when several of its sections are coupled; a join
    // would repeat it, and its results would be imported several times.
    corvane::SqliteStatement st(
        ProjectConnection().handle(),
        QStringLiteral("SELECT K.MH1ID, K.M1DID, K.MH1TIPOVALORCI, K.PRADUNIRETORIO FROM KELVRA1D K WHERE K.MH1ID IN "
                       "(SELECT MH1ID FROM ACOPLAMENTO1D WHERE MDHID=?1) ORDER BY K.MH1ID"));
    st.bind(1, mdhid);
    while (st.step())
        r.push_back({st.value(0).toInt(), st.value(1).toInt(), st.value(2).toInt(), st.value(3).toString()});
    return r;
}

// The 1D result of one time into the 1D model's initial state, the model
// back to "NT".
void gravaResultado1D(const Modelo1D& m, double tempo, const TLado1D& lado1D)
{
    // The state changes before the result file is opened. This relies on the caller's transaction:
    // if the file cannot be read, the state returns to its old value with everything else.
    ExecutaVinculado(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO=?2 WHERE MH1ID=?1"),
                     {m.mh1id, QString(kEstadoNaoExecutado)});
    corvane::ClientDataSet ds(
        QDir(DiretorioResultados(m.diretorio)).filePath(NomeArquivoResultado(PrefixoResultado::Hidro1D, tempo)));
    ds.open();
    ds.setLogChanges(false);
    const int ce = ds.fieldByName("ELEVACAO").index();
    // The quantity read depends on the model, but both go into CIHVELOCIDADE, so that column holds
    // a flow when MH1TIPOVALORCI is not 0 and a velocity otherwise.
    const int cv = ds.fieldByName(m.tipoValor != 0 ? "VAZAO" : "VELOCIDADE").index();
    corvane::SqliteStatement st(ProjectConnection().handle(),
                                QStringLiteral("UPDATE CONDINICPRADUN SET CIHVELOCIDADE=?1, CIHELEVACAO=?2 "
                                               "WHERE SE1ID=?3 AND MH1ID=?4"));
    for (std::size_t i = 0; i < ds.rowCount(); ++i) {
        // The section is identified by the name in the file's first column, not by row position,
        // so the rows may come in any order.
        const QString nome = ds.stringAt(i, 0).trimmed();
        const int se1id = lado1D.secao ? lado1D.secao(m.m1did, nome) : 0;
        st.reset();
        st.bind(1, ds.floatAt(i, cv));
        st.bind(2, ds.floatAt(i, ce));
        st.bind(3, se1id);
        st.bind(4, m.mh1id);
        st.step();
    }
}

} // namespace

void AplicaEdicaoCondicaoInicial(int mdhid, int malid, const TEdicaoCondicaoInicial& e,
                                 const std::optional<std::vector<int>>& nosVisiveis)
{
    // Factors alone do nothing: a factor of 2 with all three values empty leaves the rows as they
    // are. Once one value is given, both factors apply, so a level typed together with a velocity
    // factor of 0.5 also halves U and V.
    if (e.vazia())
        return;
    // U and V share the factor ?1 but have their own added values. With a factor of 0.5 and a U
    // value of 0.1, a stored U of 2 becomes 1.1.
    QString sql = QStringLiteral(
        "UPDATE CONDICAOINICIAL SET CDIU=CDIU*?1+?2, CDIV=CDIV*?1+?3, "
        "CDIELEVACAO=CDIELEVACAO*?4+?5 WHERE MDHID=?6");
    // The whole key, so that each node's row is found through it.
    if (nosVisiveis)
        sql += QStringLiteral(" AND MALID=?7 AND NONUMERO=?8");
    corvane::Savepoint sp(ProjectConnection());
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    const auto vincula = [&] {
        st.bind(1, e.fatorUV);
        st.bind(2, e.u.value_or(0));
        st.bind(3, e.v.value_or(0));
        st.bind(4, e.fatorElevacao);
        st.bind(5, e.elevacao.value_or(0));
        st.bind(6, mdhid);
    };
    if (!nosVisiveis) {
        vincula();
        st.step();
    } else {
        // An empty list means that the filter shows no node and nothing changes, unlike nullopt,
        // which means no filter.
        for (const int no : *nosVisiveis) {
            st.reset();
            vincula();
            st.bind(7, malid);
            st.bind(8, no);
            st.step();
        }
    }
    sp.release();
}

bool ImportaCondicaoInicialTexto(const QStringList& linhas, int mdhid, int malid, int numNos, const TImportacaoUi& ui)
{
    // Only too few lines are refused; extra ones are still read below, so an unreadable extra line
    // also fails the import.
    if (contaLinhasDados(linhas) < numNos) {
        if (ui.showError)
            ui.showError(traduz("Não existem linhas suficientes no arquivo para todos os nós."));
        return false;
    }
    TADOConnectionZV& db = ProjectConnection();
    const Espera espera(ui, numNos + 1);
    int linha = 0;
    // A field that cannot be read names its line; any other failure says
    // that the import stopped there.
    const auto texto = [&linha](const std::exception& e) {
        return dynamic_cast<const corvane::ComponentError*>(&e)
                   ? TextoFormatoIncorreto(linha)
                   : Format(traduz("Não foi possível fazer a importação, na linha %d."), {linha});
    };
    return ImportaEmTransacao(db, ui, texto, [&] {
        corvane::SqliteStatement st(db.handle(),
                                    QStringLiteral("UPDATE CONDICAOINICIAL SET CDIELEVACAO=?1, CDIU=?2, CDIV=?3 "
                                                   "WHERE MDHID=?4 AND MALID=?5 AND NONUMERO=?6"));
        int no = 0;
        for (const QString& texto : linhas) {
            ++linha;
            if (LinhaSemDados(texto))
                continue;
            TLinhaImportacao l(texto, linha);
            // The file gives the level before the velocities. Fields 7, 1.2, 0.1 and 0.3 on the
            // third data line give node 3 the level 1.2, U 0.1 and V 0.3; the 7 plays no part.
            const double elevacao = l.real(2), u = l.real(3), v = l.real(4);
            l.confere(4);
            st.reset();
            st.bind(1, elevacao);
            st.bind(2, u);
            st.bind(3, v);
            st.bind(4, mdhid);
            st.bind(5, malid);
            st.bind(6, ++no);
            st.step();
            // Lines beyond the last node do not advance the window, which was started for a fixed
            // number of steps.
            if (no <= numNos)
                espera.passo();
        }
    });
}

TLado1D Lado1DDoPrograma()
{
    TLado1D l;
    // Shared ownership is needed because std::function must be copyable and a map of unique_ptr is
    // not. Copies of the result therefore use one set of loaded meshes, released with the last
    // copy.
    auto malhas = std::make_shared<std::map<int, std::unique_ptr<TMalha1D>>>();
    l.secao = [malhas](int m1did, const QString& nome) {
        // A first request inserts a null entry, which is then filled; if loading throws, the entry
        // stays null and the next request tries again.
        auto& m = (*malhas)[m1did];
        if (!m)
            m = std::make_unique<TMalha1D>(m1did);
        const int pos = m->fSecao.BuscaPosicao(nome);
        return pos < 0 ? 0 : static_cast<int>(m->fSecao.GetID(pos));
    };
    l.reiniciaTransporte = [](int mh1id) {
        // The installed function is looked up when the reset is due, so one installed after this
        // object was made is still used.
        if (reiniciaInstalado())
            reiniciaInstalado()(mh1id);
    };
    return l;
}

void DefineReiniciaModelosTransp1D(std::function<void(int mh1id)> reinicia)
{
    reiniciaInstalado() = std::move(reinicia);
}

bool ImportaCondicaoInicialResultado(int mdhid, int malid, const QString& pastaResultados, double tempo,
                                     const TLado1D& lado1D, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    const Espera espera(ui, 0);
    // Declared outside the transaction because the list filled inside it is needed again after the
    // commit.
    std::vector<Modelo1D> modelos;
    const auto texto = [](const std::exception&) { return traduz("Não foi possível fazer a importação."); };
    if (!ImportaEmTransacao(db, ui, texto, [&] {
            gravaResultado2D(mdhid, malid, pastaResultados, tempo);
            modelos = modelos1DAcoplados(mdhid);
            for (const Modelo1D& m : modelos)
                gravaResultado1D(m, tempo, lado1D);
        }))
        return false;
    // The 1D models start again from the state now stored: their results and
    // those of their transport models no longer follow from it.
    for (const Modelo1D& m : modelos) {
        // Deleting files cannot be rolled back, so it waits until the transaction has succeeded.
        // It must also follow the reading of the 1D results, which come from stored files.
        corvane::deleteResultFiles(m.diretorio);
        if (lado1D.reiniciaTransporte)
            lado1D.reiniciaTransporte(m.mh1id);
    }
    return true;
}

TRealArray ElevacoesIniciais(int mdhid, int numNos)
{
    TRealArray z(static_cast<std::size_t>(std::max(numNos, 0)), 0.0);
    corvane::SqliteStatement st(ProjectConnection().handle(),
                                QStringLiteral("SELECT NONUMERO, CDIELEVACAO FROM CONDICAOINICIAL WHERE MDHID=?1"));
    st.bind(1, mdhid);
    while (st.step()) {
        const int no = st.value(0).toInt();
        // Row n goes to index n - 1, and numbers outside 1 to `numNos` are skipped so that they
        // cannot write past the array.
        if (no >= 1 && no <= numNos)
            z[static_cast<std::size_t>(no - 1)] = st.value(1).toDouble();
    }
    return z;
}

void SuavizaElevacaoInicial(int mdhid, int malid, const TIntArray& nod, const TRealArray& x, const TRealArray& y,
                            const TParamSuavizacao& p)
{
    // The node count comes from the coordinates, so levels and coordinates share their indexes. A
    // node without a row takes part in the smoothing with level 0, and the update below finds no
    // row to store its result in.
    TRealArray z = ElevacoesIniciais(mdhid, static_cast<int>(x.size()));
    SuavizaValoresNos(nod, x, y, z, p);
    // The savepoint opens after the smoothing, which works in memory only; if the smoothing
    // throws, nothing has been written.
    corvane::Savepoint sp(ProjectConnection());
    corvane::SqliteStatement st(
        ProjectConnection().handle(),
        QStringLiteral("UPDATE CONDICAOINICIAL SET CDIELEVACAO=?1 WHERE MDHID=?2 AND MALID=?3 AND NONUMERO=?4"));
    for (std::size_t i = 0; i < z.size(); ++i) {
        st.reset();
        st.bind(1, z[i]);
        st.bind(2, mdhid);
        st.bind(3, malid);
        st.bind(4, static_cast<int>(i + 1));
        st.step();
    }
    sp.release();
}
