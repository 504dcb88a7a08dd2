/*
 * Builds the starting bed of a sediment model from the stored results of an earlier run,
 * optionally extrapolated with two more runs. The list of available times comes from probing for
 * result files at each step of the interval. The import reads the files and the run's own starting
 * heights first, and only then replaces the model's continuation rows in one transaction, so an
 * unreadable file leaves them untouched. Arrays per node and class are node-major, with the
 * classes in the order of the run's ids, and the classes of the two models are paired by diameter.
 */
#include "ContinuacaoSed.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GradeTempos.h"
#include "LeitoresModSed.h"
#include "PaginaParametrosSed.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QFileInfo>

#include <cmath>
#include <map>

namespace {

QString arquivoMSD(const QString& diretorio, double tempo)
{
    return DiretorioResultados(diretorio) + NomeArquivoResultado(QStringLiteral("MSD"), tempo);
}

// A file name holds the whole seconds of its time as a 64-bit integer.
constexpr double kMaiorTempoDeArquivo = 9.2e18;

corvane::ComponentError erroLeitura(const QString& arquivo)
{
    return corvane::ComponentError(QStringLiteral("Erro na leitura do arquvio de sedimentos %1").arg(arquivo));
}

// The bed state of one run at one time: per node the formula's bed change
// (one sediment), or per node and class (node-major, classes by id) the
// class's eroded height and percentage.
struct TEstadoRodada {
    // Only one side is filled: `dh` when a column name was given, otherwise `E` and `P`.
    std::vector<double> dh, E, P;
    TClassesModSed classes;
};

TEstadoRodada leRodada(const TRodadaContinuacaoSed& r, double tempo, const QString& colunaDh, std::size_t nos)
{
    const QString arquivo = arquivoMSD(r.diretorio, tempo);
    corvane::ClientDataSet d;
    try {
        d.loadFromFile(arquivo);
    } catch (const std::exception&) {
        throw erroLeitura(arquivo);
    }
    TEstadoRodada e;
    // These are the classes of the run being read, which fix the column layout of its file, not
    // those of the model being filled.
    e.classes = LeClassesSedimento(r.msdid, QStringLiteral("C"));
    // Fewer rows than mesh nodes is an error; rows beyond that count are ignored.
    if (d.rowCount() < nos)
        throw erroLeitura(arquivo);
    if (!colunaDh.isEmpty()) {
        const int k = d.fieldIndex(colunaDh);
        if (k < 0)
            throw erroLeitura(arquivo);
        e.dh.resize(nos);
        for (std::size_t i = 0; i < nos; ++i)
            e.dh[i] = d.floatAt(i, k);
        return e;
    }
    const std::size_t C = e.classes.ids.size();
    // Each class takes four columns, of which the third and fourth are read. For the second class
    // (c = 1) those are columns 6 and 7, and three classes need at least 12.
    if (static_cast<std::size_t>(d.fieldCount()) < 4 * C)
        throw erroLeitura(arquivo);
    e.E.resize(nos * C);
    e.P.resize(nos * C);
    for (std::size_t i = 0; i < nos; ++i)
        for (std::size_t c = 0; c < C; ++c) {
            e.E[i * C + c] = d.floatAt(i, static_cast<int>(4 * c + 2));
            e.P[i * C + c] = d.floatAt(i, static_cast<int>(4 * c + 3));
        }
    return e;
}

// The "HCORR_" column of the formula the coupled hydrodynamic model uses,
// else of the model's first chosen formula.
QString colunaFormula(TADOConnectionZV& c, int msdid)
{
    namespace C = col::MODELOSEDIMENTO;
    const QVariant hidro =
        ValorSql(c, QStringLiteral("SELECT MDHFORMULATOLVIK FROM MODELOHIDRODINAMICO WHERE MSDID = :MSDID"),
                 {{QStringLiteral("MSDID"), msdid}});
    // Without a coupled model, or with no formula stored in it, the code is 0 and the choice
    // normally falls to the marked formulas.
    int codigo = hidro.isValid() && !hidro.isNull() ? hidro.toInt() : 0;
    TADOQueryZv q(&c, QStringLiteral("SELECT * FROM MODELOSEDIMENTO WHERE MSDID = :MSDID"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    const TFormulaSed* escolhida = nullptr;
    // The first marked formula is only remembered, since a later entry may still be the coupled
    // one, which wins even when it is not marked.
    for (const TFormulaSed& f : FormulasSed()) {
        const bool marcada = !q.Eof() && q.FieldByName(QString::fromLatin1(f.flag)).AsString() == QStringLiteral("T");
        if (f.codigo == codigo)
            return QStringLiteral("HCORR_") + QString::fromLatin1(f.sigla);
        if (marcada && !escolhida)
            escolhida = &f;
    }
    // Without a chosen formula no run holds the column: the reader refuses it.
    if (!escolhida)
        return QStringLiteral("HCORR_");
    return QStringLiteral("HCORR_") + QString::fromLatin1(escolhida->sigla);
}

} // namespace

std::vector<double> TemposContinuacaoSed(const QString& diretorio, double inicio, double fim, double intervalo)
{
    std::vector<double> t;
    // Written as a negation so that a NaN interval is refused along with zero and negative ones.
    if (!(intervalo > 0))
        return t;
    // The list ends by the count of its times, computed before any file is
    // looked for: times that a step of the interval cannot move, or a whole
    // list of stored files, would never reach the end time.
    const long long n = ContaTempos(inicio, fim + 1e-9 * std::max(1.0, std::fabs(fim)), intervalo);
    QString anterior;
    // Times counted by steps, so that a long list does not drift.
    for (long long k = 0; k < n; ++k) {
        // The first time without a file ends the list, even if later files exist: from 0 with
        // interval 10, files at 0, 10 and 30 give 0 and 10.
        const double tk = TempoDaGrade(inicio, intervalo, k);
        // Beyond the whole seconds a file name can hold no result is stored.
        if (!(std::fabs(tk) < kMaiorTempoDeArquivo) || !QFileInfo::exists(arquivoMSD(diretorio, tk)))
            return t;
        // Tested after the file check, so a list of exactly the maximum length is returned; only
        // one more stored time raises the error.
        if (k == kMaxTemposListados)
            throw corvane::ComponentError(
                Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                "Os resultados da pasta %s guardam mais de %d tempos: a "
                                                "lista dos tempos não os mostra.")),
                       {DiretorioResultados(diretorio), kMaxTemposListados}));
        // Times are compared as shown to the user, with three decimals: 0 and 0.0004 both read
        // "0.000" and stop the list with an error.
        const QString texto = FormatFloat(QStringLiteral("#0.000"), tk, FormatoPrograma());
        if (k > 0 && texto == anterior)
            throw corvane::ComponentError(
                Format(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                "O intervalo de resultados espaciais é pequeno demais para os "
                                                "tempos dos resultados da pasta %s: dois tempos seguidos da lista "
                                                "seriam iguais.")),
                       {DiretorioResultados(diretorio)}));
        anterior = texto;
        t.push_back(tk);
    }
    return t;
}

std::optional<TRodadaContinuacaoSed> RodadaContinuacaoSed(TADOConnectionZV& c, int msdid)
{
    TADOQueryZv q(&c, QStringLiteral("SELECT MSDID, MSDDIRETORIO, MSDTIPOMODELO, MSDFATORACELERACAOMORFOLOGICA FROM "
                                     "MODELOSEDIMENTO WHERE MSDID = :MSDID"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TRodadaContinuacaoSed r;
    r.msdid = q.Fields(0).AsInteger();
    r.diretorio = q.Fields(1).AsString();
    r.tipoModelo = q.Fields(2).AsInteger();
    // A missing acceleration factor counts as 1, which leaves the eroded heights unscaled by it.
    r.fam = q.Fields(3).IsNull() ? 1.0 : q.Fields(3).AsFloat();
    return r;
}

void ImportaContinuacaoSed(TADOConnectionZV& c, int msdid, int malid, const TImportacaoContinuacaoSed& p)
{
    const auto atual = RodadaContinuacaoSed(c, msdid);
    if (!atual)
        return;
    // The type of the model being filled, not that of the runs, decides which columns are read
    // from the runs' files.
    const bool unico = atual->tipoModelo == 1;
    // Row i of a result file is taken as node i + 1, so the mesh must number its nodes from 1 to
    // N.
    const auto N =
        static_cast<std::size_t>(ValorSql(c, QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID = :MALID"),
                                          {{QStringLiteral("MALID"), malid}})
                                     .toInt());
    const QString coluna = unico ? colunaFormula(c, msdid) : QString();
    // Everything is read before the rows are touched.
    const TEstadoRodada r1 = leRodada(p.rodada, p.tempo, coluna, N);
    TEstadoRodada r2, r3;
    // Extrapolation needs both extra runs; one alone is ignored.
    const bool tres = p.ano2 && p.ano3;
    if (tres) {
        r2 = leRodada(*p.ano2, p.tempo, coluna, N);
        r3 = leRodada(*p.ano3, p.tempo, coluna, N);
    }
    // Percentages are not extrapolated: they are taken as they stand from the third run, or from
    // the chosen run when there are no three.
    const std::vector<double>& P = tres && !unico ? r3.P : r1.P;
    const std::size_t K = r1.classes.ids.size();
    const auto extrapola = [&](const std::vector<double>& v1, const std::vector<double>& v2,
                               const std::vector<double>& v3, std::size_t i) {
        if (!tres || i >= v2.size() || i >= v3.size())
            return v1[i];
        // Adds three times the change between the second and third runs: 0.10, 0.12 and 0.15 give
        // 0.10 + 3 * 0.03 = 0.19.
        return v1[i] + 3 * (v3[i] - v2[i]);
    };
    // The chosen run's own starting heights, node-major with its classes by id.
    std::vector<double> base(N * K, 0.0);
    {
        // Maps a class id to its column in the arrays. Rows with an unknown class or a node
        // outside 1 to N are skipped, and pairs without a row keep a height of 0.
        std::map<int, std::size_t> posicao;
        for (std::size_t k = 0; k < K; ++k)
            posicao[r1.classes.ids[k]] = k;
        TADOQueryZv q(&c, QStringLiteral("SELECT NONUMERO, CLSID, CCSALTURAERODIDA FROM CONDCONTINUAMODSED WHERE "
                                         "MSDID = :MSDID"));
        q.SetParam(QStringLiteral("MSDID"), p.rodada.msdid);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const int no = q.Fields(0).AsInteger();
            const auto k = posicao.find(q.Fields(1).AsInteger());
            if (no >= 1 && static_cast<std::size_t>(no) <= N && k != posicao.end())
                base[(static_cast<std::size_t>(no) - 1) * K + k->second] = q.Fields(2).AsFloat();
        }
    }
    const TClassesModSed minhas = LeClassesSedimento(msdid, QStringLiteral("C"));

    NumaTransacao(c, [&] {
        // The old rows go before the classes are matched; a mismatch raises an error inside the
        // transaction, so they are not lost.
        ExecutaSql(c, QStringLiteral("DELETE FROM CONDCONTINUAMODSED WHERE MSDID = :MSDID"),
                   {{QStringLiteral("MSDID"), msdid}});
        std::vector<int> correspondente;
        for (std::size_t k = 0; k < K; ++k) {
            // Zero stands for "not found", so the search relies on class ids never being 0. Ids
            // differ between models, hence the match by diameter, with a tolerance that is
            // relative above 1 and absolute below it.
            int achada = 0;
            for (std::size_t j = 0; j < minhas.ids.size() && !achada; ++j)
                if (std::fabs(minhas.diametros[j] - r1.classes.diametros[k]) <=
                    1e-9 * std::max(1.0, std::fabs(minhas.diametros[j])))
                    achada = minhas.ids[j];
            if (!achada)
                throw corvane::ComponentError(
                    traduz(QT_TRANSLATE_NOOP("Corvane", "As classes de sedimento não correspondem.")));
            correspondente.push_back(achada);
        }
        corvane::SqliteStatement st(
            c.handle(), QStringLiteral("INSERT INTO CONDCONTINUAMODSED (MSDID, MALID, NONUMERO, CLSID, "
                                       "CCSALTURAERODIDA, CCSPERCENTAGEM) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
        for (std::size_t k = 0; k < K; ++k)
            for (std::size_t n = 0; n < N; ++n) {
                // With a single sediment the height is the bed change itself, without the two
                // factors, and the percentage stays 100.
                double h = 0, pct = 100;
                if (unico) {
                    h = extrapola(r1.dh, r2.dh, r3.dh, n);
                } else {
                    const std::size_t i = n * K + k;
                    const double H = extrapola(r1.E, r2.E, r3.E, i);
                    // The acceleration factor multiplies only the change since the run's start,
                    // while `fator` scales the whole height. With H 0.5, base 0.2, acceleration 10
                    // and `fator` 0.5 the result is (0.3 * 10 + 0.2) * 0.5 = 1.6.
                    h = ((H - base[i]) * p.rodada.fam + base[i]) * p.fator;
                    pct = P[i];
                }
                st.reset();
                VinculaValores(st, {msdid, malid, static_cast<int>(n) + 1, correspondente[k], h, pct});
                st.step();
            }
    });
}
