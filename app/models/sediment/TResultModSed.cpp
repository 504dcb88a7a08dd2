/*
 * Reads the bed change that a sediment run stored, either per node at one time or as the series of
 * one station. LeLinha supplies the folder, times, model type and formula position that both
 * readers depend on. A single-sediment result is one column picked by colunaFundo, while the
 * spatial reader of a layered bed sums its class columns and lets fCamadas, loaded in the
 * constructor, convert the sum.
 */
#include "TResultModSed.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ResultLayouts.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QFileInfo>

#include <utility>

namespace {

// The eight formula flags in code order.
constexpr const char* kFlags[] = {col::MODELOSEDIMENTO::MSDACKERSWHITE, col::MODELOSEDIMENTO::MSDENGELUNDHANSEN,
                                  col::MODELOSEDIMENTO::MSDVANRIJN2007, col::MODELOSEDIMENTO::MSDMADSEN,
                                  col::MODELOSEDIMENTO::MSDMEYERPETER,  col::MODELOSEDIMENTO::MSDNIELSEN,
                                  col::MODELOSEDIMENTO::MSDVANRIJN,     col::MODELOSEDIMENTO::MSDYALIN};

// The column of the bed change in a file: by its name "HCORR_" + the
// formula's code, else at `posicao`.
int colunaFundo(const corvane::ClientDataSet& d, int32_t formula, int posicao)
{
    // A code outside 1-8 skips the name lookup, so a caller can pass 0 to force the position.
    if (formula >= 1 && formula <= 8)
        if (const int c = d.fieldIndex(QStringLiteral("HCORR_") + CodigoFormulaSedimento(formula)); c >= 0)
            return c;
    return posicao;
}

} // namespace

// The defaults of Linha come back for a non-positive msdid or a missing row, so an empty path
// tells callers there is nothing to read. indFormula counts the flagged formulas with a lower
// code: for formula 4 with flags 1 and 3 set it is 2, whether or not flag 4 is set itself.
TResultModSed::Linha TResultModSed::LeLinha(int32_t msdid, int32_t formula)
{
    Linha l;
    if (msdid <= 0)
        return l;
    QString sql = QStringLiteral("SELECT ");
    for (const char* f : kFlags)
        sql += QString::fromLatin1(f) + QLatin1Char(',');
    // The eight flags take fields 0-7, so these columns start at field 8 and end at 14; the reads
    // below go by number and must follow any change in this order.
    sql += QStringLiteral(
        "MSDDIRETORIO,MSDTEMPOINICIAL,MSDINTTEMPORESULTESP,MSDTIPOMODELO,"
        "MSDFATORACELERACAOMORFOLOGICA,MSDINTTEMPORESULTTEMP,E.ESTDIRETORIOBASE FROM "
        "MODELOSEDIMENTO MS LEFT JOIN ESTUDO E ON MS.ESTID = E.ESTID WHERE MS.MSDID = :MSDID");
    TADOQueryZv q(&ProjectConnection(), sql);
    q.SetParam(QStringLiteral("MSDID"), msdid, ftInteger);
    q.Open();
    if (q.Eof())
        return l;
    // The run writes the flagged formulas and the one its hydrodynamic
    // model asks for, in code order: the formula's place among them.
    for (int codigo = 1; codigo < formula && codigo <= 8; ++codigo)
        if (q.Fields(codigo - 1).AsString().trimmed() == QLatin1String("T"))
            ++l.indFormula;
    l.path = PastaResultadosModelo(q.Fields(14).AsString(), q.Fields(8).AsString());
    l.inicio = q.Fields(9).AsFloat();
    l.intervalo = q.Fields(10).AsFloat();
    l.tipoModelo = q.Fields(11).AsInteger();
    l.fam = q.Fields(12).IsNull() ? 1.0 : q.Fields(12).AsFloat();
    l.intervaloTemporal = q.Fields(13).AsFloat();
    return l;
}

TResultModSed::TResultModSed(int32_t msdid, int32_t formula) : TResultModSed(msdid, LeLinha(msdid, formula))
{
    // Set in the body because a delegating constructor cannot also initialise members.
    fFormula = formula;
}

// The base class is built first and reads l before fLinha takes it over by move.
TResultModSed::TResultModSed(int32_t msdid, Linha l)
    : TLeitorFundoTempo(msdid > 0 && !l.path.isEmpty(), l.inicio, l.intervalo,
                        QStringLiteral("Não foi possível ler o arquivo de sedimentos não coesivos do tempo %g.")),
      fLinha(std::move(l))
{
    // A missing row keeps tipoModelo at 1, so no bed layers are loaded for it.
    if (msdid > 0 && fLinha.tipoModelo != 1) {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM [NO] N, MODELOSEDIMENTO MS WHERE "
                                                           "MS.MSDID = :MSDID AND N.MALID = MS.MALID"));
        q.SetParam(QStringLiteral("MSDID"), msdid, ftInteger);
        q.Open();
        fCamadas = LeFundoCamadas(msdid, q.Eof() ? 0 : q.Fields(0).AsInteger());
    }
}

// A single-sediment run stores the formula's bed change; a layered bed the
// accumulated change of each class (DSEm, every fourth field from the
// third), which TFundoCamadas turns into the node's depth change.
bool TResultModSed::leArquivo(double tempo, std::vector<double>& v)
{
    const QString arquivo = fLinha.path + NomeArquivoResultado(PrefixoResultado::Sedimento, tempo);
    // False reports that no file is stored for this time; v is left as it was.
    if (!QFileInfo::exists(arquivo))
        return false;
    corvane::ClientDataSet d;
    d.loadFromFile(arquivo);
    const std::size_t n = d.rowCount();
    v.resize(n);
    if (fLinha.tipoModelo == 1) {
        // Without a named column, each formula takes three fields: position 2 gives column 6.
        const int c = colunaFundo(d, fFormula, 3 * fLinha.indFormula);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = c < d.fieldCount() ? d.floatAt(i, c) : 0.0;
        return true;
    }
    // Four fields per class: eight fields give two classes, whose changes are in columns 2 and 6.
    const int classes = d.fieldCount() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        double soma = 0;
        for (int c = 0; c < classes; ++c)
            soma += d.floatAt(i, 4 * c + 2);
        v[i] = fCamadas.DeltaH(i, soma, fLinha.fam);
    }
    return true;
}

void LeSerieEstacaoModSed(int32_t msdid, int32_t formula, int32_t numero, std::vector<double>& valores)
{
    const TResultModSed::Linha l = TResultModSed::LeLinha(msdid, formula);
    if (l.path.isEmpty())
        return;
    const QString arquivo = l.path + NomeArquivoSerieEstacao(kPrefixoEstacoesSedimento, numero);
    if (!QFileInfo::exists(arquivo))
        throw corvane::ComponentError(QStringLiteral("O arquivo %1 não foi encontrado").arg(arquivo));
    corvane::ClientDataSet d;
    d.loadFromFile(arquivo);
    // Station files sit one column further right than spatial ones: position 2 gives column 7. A
    // layered bed passes formula 0 and so reads column 1.
    const int c = colunaFundo(d, l.tipoModelo == 1 ? formula : 0, l.tipoModelo == 1 ? 3 * l.indFormula + 1 : 1);
    valores.resize(d.rowCount());
    for (std::size_t i = 0; i < d.rowCount(); ++i)
        valores[i] = c < d.fieldCount() ? d.floatAt(i, c) : 0.0;
}
