/*
 * Loads the observation stations of a model and prepares the result file that each one's time
 * series goes to. TEstacoes reads the stations through the caller's query; SincronizaArquivos then
 * creates an empty file per station or, on a restart, has keepUpTo cut the existing one back to
 * the restart time. The column layouts come from the functions at the end, each suited to a kind
 * of model, and are applied through DefineCampos. VOLFRONT and TEMPO link the two halves: keepUpTo
 * looks those columns up by name.
 */
#include "Estacoes.h"

#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <QFile>
#include <QFileInfo>

using corvane::FieldDef;
using corvane::FieldType;

namespace {

TCamposArquivo doubles(std::initializer_list<const char*> names)
{
    TCamposArquivo c;
    for (const char* n : names)
        c.push_back({QString::fromLatin1(n), FieldType::Double, 0});
    return c;
}

QString joinPath(const QString& dir, const QString& name)
{
    // An empty directory gives the bare name; adding the slash would make it a path from the root.
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

// A station's stored coordinates, in metres.
void appendPoint(const TADOQueryZv& q, int colX, const TGeoreferencia& geo, std::vector<double>& X,
                 std::vector<double>& Y)
{
    double x = q.Fields(colX).AsFloat();
    double y = q.Fields(colX + 1).AsFloat();
    // Converts both values in place, so it must come before they are stored.
    geo.ParaMetrico(x, y);
    X.push_back(x);
    Y.push_back(y);
}

bool oneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

// The query's columns are taken by position: number, name and element, then for tipo 0 also node,
// x and y. For another tipo no, coordX and coordY stay empty and must not be indexed by station.
TEstacoes::TEstacoes(const QString& sql, int tipo, const TGeoreferencia& geo) : fsqlConsulta(sql)
{
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        numero.push_back(q.Fields(0).AsInteger());
        nome.push_back(q.Fields(1).AsString());
        elemento.push_back(q.Fields(2).AsInteger());
        if (tipo != 0)
            continue;
        no.push_back(q.Fields(3).AsInteger());
        appendPoint(q, 4, geo, coordX, coordY);
    }
    qtd = static_cast<int>(numero.size());
}

void TEstacoes::SincronizaArquivos(TModelo& modelo, bool Continua, double tempoInicio, const QString& prefixo,
                                   const TDefineCamposEstacao& DefineCamposEstacao)
{
    corvane::ClientDataSet tbl;
    for (int s = 0; s < qtd; ++s) {
        const QString path = joinPath(modelo.DiretorioResultados(), NomeArquivoSerieEstacao(prefixo, numero[s]));
        // A restart with no file for a station, such as one added since, falls through and gets a
        // new empty file.
        if (Continua && QFileInfo::exists(path)) {
            keepUpTo(path, modelo, tempoInicio);
            continue;
        }
        QFile::remove(path);
        tbl.setFileName(path);
        // The same table object serves the stations in turn, so the callback has to replace the
        // field definitions and not add to them; DefineCampos clears them first.
        DefineCamposEstacao(tbl, modelo);
        tbl.createDataSet();
        tbl.close();
    }
}

// Rows after the restart time go; the row at it restores the sediment model's
// boundary volume when the file keeps one.
void TEstacoes::keepUpTo(const QString& path, TModelo& modelo, double tempoInicio)
{
    corvane::ClientDataSet tbl(path);
    tbl.open();
    tbl.setLogChanges(false);
    // Null for a model that does not keep a boundary volume; its files are then only trimmed.
    auto* sed = dynamic_cast<TVolumeFronteiraEstacoes*>(&modelo);
    const int colVolume = tbl.fieldIndex(QStringLiteral("VOLFRONT"));
    // Tells the model that this file has no volume to restore.
    if (sed && colVolume < 0)
        sed->fSemVolumeGuardado = true;
    const int colTempo = tbl.fieldIndex(QStringLiteral("TEMPO"));
    // TEMPO is stored in thousandths of the unit of tempoInicio: a restart at 12.5 gives 12500, so
    // a row at 12600 is deleted and one at 12500 is kept.
    const double limite = tempoInicio * 1000.0;
    // Goes from the last row to the first so that a deletion does not shift rows still to be
    // visited. Without a TEMPO column the loop does not run and the file keeps its rows.
    for (std::size_t row = tbl.rowCount(); colTempo >= 0 && row-- > 0;) {
        const double t = tbl.floatAt(row, colTempo);
        if (t > limite)
            tbl.deleteRows(row, 1);
        else if (t == limite && sed && colVolume >= 0)
            sed->fVolumeFronteira = tbl.floatAt(row, colVolume);
    }
    tbl.close();
}

// Element 0 marks a station with no section assigned. Only the first such station is reported,
// then the check ends.
void TEstacoes1D::Verifica(TModelo& modelo) const
{
    for (int s = 0; s < qtd; ++s) {
        if (elemento[s] != 0)
            continue;
        modelo.TestaCondicao(true, kControlesEstacoes1D(52), 52,
                             QStringLiteral("Não foi especificado nenhum seção para a estação %1.").arg(nome[s]),
                             ModelMessage::Erro, mbYes);
        return;
    }
}

// Keeps just the identifier and the metric position of each station of one rdfId, in arrays of
// equal length.
TEstacoesMPO::TEstacoesMPO(int rdfId, const TGeoreferencia& geo)
{
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("SELECT EPOID,EPOCOORDENADAX,EPOCOORDENADAY FROM ESTACAOMPO WHERE RDFID=%1 ").arg(rdfId));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        id.push_back(q.Fields(0).AsInteger());
        appendPoint(q, 1, geo, coordX, coordY);
    }
    qtd = static_cast<int>(id.size());
}

// Types 1 to 3 derive the series file name from the station number; other types return destino
// unchanged and ignore the number.
QString NomeArquivoEstacao(int tipo, int numero, const QString& destino)
{
    switch (tipo) {
    case 1:
        return NomeArquivoSerieEstacao(kPrefixoEstacoesHidro1D, numero);
    case 2:
        return NomeArquivoSerieEstacao(kPrefixoEstacoesHidro2D, numero);
    case 3:
        return NomeArquivoSerieEstacao(kPrefixoEstacoesHidro3D, numero);
    default:
        return destino;
    }
}

void DefineCampos(corvane::ClientDataSet& tbl, const TCamposArquivo& campos)
{
    tbl.clearFieldDefs();
    for (const FieldDef& f : campos)
        tbl.addFieldDef(f.name, f.type, f.size);
}

void DefineCamposEstacaoMH(corvane::ClientDataSet& tbl, const TModelo&)
{
    DefineCampos(tbl, doubles({"TEMPO", "ELEVACAO", "U", "V"}));
}

void DefineCamposEstacaoMHOndas(corvane::ClientDataSet& tbl, const TModelo&)
{
    DefineCampos(tbl, doubles({"TEMPO", "ELEVACAO", "U", "V", "DPO", "ATO", "UBM", "TP"}));
}

void DefineCamposEstacaoMH3D(corvane::ClientDataSet& tbl, const TModelo&)
{
    // NIVEL is added by hand because it is a SmallInt and doubles() makes only Double fields.
    TCamposArquivo c{{QStringLiteral("NIVEL"), FieldType::SmallInt, 0}};
    for (const FieldDef& f : doubles({"TEMPO", "U", "V"}))
        c.push_back(f);
    DefineCampos(tbl, c);
}

void DefineCamposEstacao1D(corvane::ClientDataSet& tbl, const TModelo&)
{
    DefineCampos(tbl, doubles({"TEMPO", "ELEVACAO", "VELOCIDADE", "VAZAO", "RAIOHIDRAULICO", "AREA"}));
}

void DefineCamposEstacaoME(corvane::ClientDataSet& tbl, const TModelo&)
{
    DefineCampos(tbl, doubles({"CONCENTRACAO", "TEMPO"}));
}

void DefineCamposEstacaoMSC(corvane::ClientDataSet& tbl, const TModelo&)
{
    DefineCampos(tbl, doubles({"CONCENTRACAO", "HCORR", "TEMPO"}));
}

TCamposArquivo CamposEstacaoMT1D(int tipoModelo, const std::vector<int>& substancias)
{
    if (tipoModelo == 0)
        return doubles({"CONC", "TEMPO"});
    TCamposArquivo c = doubles({"CONC_SALINIDADE", "CONC_TEMPERATURA"});
    for (int codigo : substancias)
        if (codigo != 1 && codigo != 2)
            c.push_back({ColunaSubstancia(codigo), FieldType::Double, 0});
    c.push_back({QStringLiteral("TEMPO"), FieldType::Double, 0});
    return c;
}

// Builds the layout from groups that several values of k share. For k = 8 the first two groups
// apply, giving 2 + 5 + 2 columns plus TEMPO, 10 in all; a k in no group, such as 4, keeps only
// salinity, temperature and TEMPO. CONC_OD is in two groups, but their k values do not overlap, so
// it is not defined twice.
TCamposArquivo CamposEstacaoMQA(int k)
{
    TCamposArquivo c = doubles({"CONC_SALINIDADE", "CONC_TEMPERATURA"});
    auto add = [&c](std::initializer_list<const char*> names) {
        for (const FieldDef& f : doubles(names))
            c.push_back(f);
    };
    if (oneOf(k, {1, 3, 8}))
        add({"CONC_AMONIA", "CONC_NITRATO", "CONC_ZOOPLANCTON", "CONC_NITROGENIOORG", "CONC_CLOROFILA"});
    if (oneOf(k, {1, 7, 8}))
        add({"CONC_FOSFOROINORG", "CONC_FOSFOROORG"});
    if (oneOf(k, {1, 2}))
        add({"CONC_DBO", "CONC_OD"});
    if (k == 9)
        add({"CONC_CARBORG", "CONC_OD"});
    if (k == 10)
        add({"FLUXOMETANOAGUA", "FLUXOMETANOGAS", "FLUXONH4", "FLUXON2"});
    add({"TEMPO"});
    return c;
}

TCamposArquivo CamposEstacaoMS(int tipoModelo, const std::vector<int>& formulas, int numClasses)
{
    TCamposArquivo c = doubles({"TEMPO"});
    auto add = [&c](const QString& name) { c.push_back({name, FieldType::Double, 0}); };
    // Type 1 writes three columns per formula: two formulas give 6, or 8 with TEMPO and VOLFRONT.
    if (tipoModelo == 1) {
        for (int f : formulas) {
            const QString code = CodigoFormulaSedimento(f);
            add(QStringLiteral("HCORR_") + code);
            add(QStringLiteral("QSRX_") + code);
            add(QStringLiteral("QSRY_") + code);
        }
    } else if (!formulas.empty()) {
        // Other types use only the first formula, with one HCORR and a QSRX/QSRY pair per class
        // numbered from 1: three classes give 1 + 6 columns, 9 with TEMPO and VOLFRONT. With no
        // formula just those two remain.
        const QString code = CodigoFormulaSedimento(formulas.front());
        add(QStringLiteral("HCORR_") + code);
        for (int n = 1; n <= numClasses; ++n) {
            add(QStringLiteral("QSRX_") + code + QLatin1Char('_') + QString::number(n));
            add(QStringLiteral("QSRY_") + code + QLatin1Char('_') + QString::number(n));
        }
    }
    // Added whatever the type, since keepUpTo reads this column to restore the boundary volume on
    // a restart.
    add(QStringLiteral("VOLFRONT"));
    return c;
}
