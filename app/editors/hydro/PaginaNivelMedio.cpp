#include "PaginaNivelMedio.h"

#include "ConstrutorForm.h"
#include "Coordinates.h"
#include "DateTimeDays.h"
#include "EditoresGrade.h"
#include "GradeDetalhe.h"
#include "GraficosResultado.h"
#include "Grapher.h"
#include "GridZv.h"
#include "MeshLoader.h"
#include "MessageDlg.h"
#include "ModeloHidroRegistro.h"
#include "NivelMedio.h"
#include "NosMortos.h"
#include "SchemaColumns.h"
#include "TemposModelo.h"
#include "TextFileLines.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {

bool confirma(const QString& texto)
{
    return corvane::showMessageBox(nullptr, mtConfirmation, texto, mbYes | mbNo) == mrYes;
}

void gravaLinhas(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(f.errorString().toStdString());
    f.write((linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The step index (from 0) of a graph file's last line, from its time.
int ultimoPasso(const QStringList& linhas, double inicio, double intervalo)
{
    if (linhas.size() < 2 || !(intervalo > 0))
        return 0;
    const double t = StrToFloat(linhas.back().section(QLatin1Char(' '), 0, 0), FormatSettings());
    return static_cast<int>(std::lround((t - inicio) / intervalo));
}

} // namespace

TPaginaNivelMedio::TPaginaNivelMedio(TJanelaModelo& j)
    : TPaginaModelo(j),
      sqlEstacaoNivelVariavel(detalhe(QStringLiteral("SELECT * FROM ESTACAONIVELVARIAVEL WHERE MDHID=:MDHID ORDER BY "
                                                     "ENVNOME"),
                                      InvalidaQuando::PostEDelete, true)),
      sqlValorNivelVariavel(
          detalhe(QStringLiteral("SELECT V.*, %1 FROM VALORNIVELVARIAVEL V WHERE V.ENVID=:ENVID "
                                 "ORDER BY V.VNVPASSOTEMPO")
                      .arg(ColunasTempoSerie(QStringLiteral("V.VNVPASSOTEMPO"),
                                             col::MODELOHIDRODINAMICO::MDHINTERVALOTEMPONIVELVARIAVEL,
                                             QStringLiteral("(SELECT S.MDHID FROM ESTACAONIVELVARIAVEL "
                                                            "S WHERE S.ENVID = V.ENVID)"))),
                  InvalidaQuando::PostEDelete, true)),
      sqlSegmentoFA(detalhe(QStringLiteral("SELECT * FROM SEGMENTOFRONTABERTA WHERE MDHID=:MDHID ORDER BY SFANOME"),
                            InvalidaQuando::PostEDelete)),
      sqlSerieGeradora(detalhe(
          QStringLiteral("SELECT G.*, %1 FROM SERIEGERADORNMD G WHERE G.SFAID=:SFAID ORDER BY "
                         "G.SGNPASSOTEMPO")
              .arg(ColunasTempoSerie(QStringLiteral("G.SGNPASSOTEMPO"), col::MODELOHIDRODINAMICO::MDHINTTEMPOSERIEGMND,
                                     QStringLiteral("(SELECT S.MDHID FROM SEGMENTOFRONTABERTA S "
                                                    "WHERE S.SFAID = G.SFAID)"))),
          InvalidaQuando::PostEDelete, true))
{
    sqlValorNivelVariavel.setMasterDataSet(&sqlEstacaoNivelVariavel);
    sqlSerieGeradora.setMasterDataSet(&sqlSegmentoFA);
    sqlEstacaoNivelVariavel.setIdField(col::ESTACAONIVELVARIAVEL::ENVID);
    sqlSegmentoFA.setIdField(col::SEGMENTOFRONTABERTA::SFAID);
    sqlEstacaoNivelVariavel.BeforePost = [this](corvane::SqlDataset& ds) {
        if (ds.FieldByName(col::ESTACAONIVELVARIAVEL::ENVCOORDENADAX).IsNull() ||
            ds.FieldByName(col::ESTACAONIVELVARIAVEL::ENVCOORDENADAY).IsNull())
            janela.Recusa(
                grdEstacaoNivelVariavel,
                traduz(QT_TRANSLATE_NOOP("Corvane", "As coordenadas da estação é de preenchimento obrigatório.")));
    };
    encadeia(sqlEstacaoNivelVariavel.OnNewRecord, [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    });
    encadeia(sqlSegmentoFA.OnNewRecord, [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
        ds.FieldByName(col::MODELOHIDRODINAMICO::MALID).setValue(janela.IdMalha());
    });
    // The time columns of a new value are the query's: read again after a post.
    for (TADOQueryZv* q : {&sqlValorNivelVariavel, &sqlSerieGeradora})
        encadeia(q->AfterPost, [](corvane::SqlDataset& d) { d.Requery(); });
    for (TADOQueryZv* q : {&sqlEstacaoNivelVariavel, &sqlValorNivelVariavel, &sqlSegmentoFA, &sqlSerieGeradora})
        q->AddDataLink([this](corvane::DataEvent, int) { atualizaNiveis(); });
    QWidget* variavel = aba("tabNivelMedioVariavel");
    QWidget* diferencial = aba("tabNMDVariavel");
    if (!variavel || !diferencial)
        return;
    constroiVariavel(variavel);
    constroiDiferencial(diferencial);
    atualizaNiveis();
}

void TPaginaNivelMedio::btnImportaEstacaoClick()
{
    QStringList linhas;
    const QString arquivo = arquivoParaLer ? arquivoParaLer() : QString();
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    if (sqlEstacaoNivelVariavel.State() == dsEdit || sqlEstacaoNivelVariavel.State() == dsInsert)
        sqlEstacaoNivelVariavel.Post();
    int ultima = 0;
    const TResultadoImportacao r = ImportaEstacoesNivel(janela.IdModelo(), linhas, confirma, &ultima);
    if (!r.ok())
        corvane::showMessageBox(nullptr, mtError, r.erro);
    sqlEstacaoNivelVariavel.Requery();
    if (ultima != 0)
        sqlEstacaoNivelVariavel.Locate(col::ESTACAONIVELVARIAVEL::ENVID, {ultima});
    janela.InvalidaVerificacao();
}

void TPaginaNivelMedio::btnImportaSerieGeradoraClick()
{
    const QString arquivo = arquivoParaLer ? arquivoParaLer() : QString();
    if (arquivo.isEmpty() || sqlSegmentoFA.IsEmpty())
        return;
    if (sqlSegmentoFA.State() == dsEdit || sqlSegmentoFA.State() == dsInsert)
        sqlSegmentoFA.Post();
    ImportaSerieGeradora(arquivo, sqlSegmentoFA.FieldByName(col::SEGMENTOFRONTABERTA::SFAID).AsInteger(), confirma);
    janela.InvalidaVerificacao();
    sqlSerieGeradora.Requery();
}

void TPaginaNivelMedio::sugereFator(double velocidade, double coluna)
{
    if (coluna == 0)
        throw std::runtime_error(
            traduz(QT_TRANSLATE_NOOP("Corvane", "A coluna de água média não pode ser 0.")).toStdString());
    if (sqlSegmentoFA.IsEmpty())
        return;
    const double fator = FatorEscalaGNMD(velocidade, coluna, MaiorGeradorAbsoluto(janela.IdModelo()));
    if (sqlSegmentoFA.State() == dsBrowse)
        sqlSegmentoFA.Edit();
    sqlSegmentoFA.FieldByName(col::SEGMENTOFRONTABERTA::SFAFATORCALIBRACAOGNMD).setValue(fator);
}

namespace {

TTemposNivel tempos(corvane::SqlDataset& t, const char* intervalo)
{
    TTemposNivel r;
    r.inicio = t.FieldByName(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    r.intervalo = t.FieldByName(QString::fromLatin1(intervalo)).AsFloat();
    const QDateTime d = t.FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime();
    r.dataInicial = d.isValid() ? corvane::daysFromDateTime(d) : 0;
    return r;
}

} // namespace

void TPaginaNivelMedio::graficoNivelVariavel(const QString& arquivo, int eixo, int no)
{
    corvane::SqlDataset& t = janela.tblModelo();
    const TTemposNivel tp = tempos(t, col::MODELOHIDRODINAMICO::MDHINTERVALOTEMPONIVELVARIAVEL);
    QStringList linhas;
    if (no > 0) {
        TMalhaCarregada m;
        CarregaMalha(janela.IdMalha(), m.MalhaRecuperadaID, m.nod, m.x, m.y, m.h, m.rh, m.xc, m.yc);
        if (no > static_cast<int>(m.xc.size()))
            return;
        const auto metros = [](double& x, double& y) {
            if (UsaLongLat())
                GeoParaMetrico(x, y);
        };
        linhas = LinhasNivelCombinado(janela.IdModelo(), m.xc[size_t(no - 1)], m.yc[size_t(no - 1)], tp,
                                      t.FieldByName(col::MODELOHIDRODINAMICO::MDHDISTMINADMFA).AsFloat(),
                                      t.FieldByName(col::MODELOHIDRODINAMICO::MDHPOTENCIAFA).AsFloat(), metros);
    } else if (!sqlEstacaoNivelVariavel.IsEmpty()) {
        linhas =
            LinhasNivelEstacao(sqlEstacaoNivelVariavel.FieldByName(col::ESTACAONIVELVARIAVEL::ENVID).AsInteger(), tp);
    }
    gravaLinhas(arquivo, linhas);
    TGrapher app;
    DesenhaNivel(app, arquivo, eixo, FrequenciaSimbolo(ultimoPasso(linhas, tp.inicio, tp.intervalo)), false);
}

void TPaginaNivelMedio::graficoNivelDiferencial(const QString& arquivo, int eixo)
{
    if (sqlSegmentoFA.IsEmpty())
        return;
    const TTemposNivel tp = tempos(janela.tblModelo(), col::MODELOHIDRODINAMICO::MDHINTTEMPOSERIEGMND);
    const QStringList linhas =
        LinhasSerieGeradora(sqlSegmentoFA.FieldByName(col::SEGMENTOFRONTABERTA::SFAID).AsInteger(), tp);
    gravaLinhas(arquivo, linhas);
    TGrapher app;
    DesenhaNivel(app, arquivo, eixo, FrequenciaSimbolo(ultimoPasso(linhas, tp.inicio, tp.intervalo)), true);
}

std::unique_ptr<TPaginaModelo> CriaPaginaNivelMedio(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaNivelMedio>(janela);
}
