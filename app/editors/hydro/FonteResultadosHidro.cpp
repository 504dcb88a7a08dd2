// The hydrodynamic window's result source: the series context, the 3D
// level or depth and the reference-level shift of the current model, read
// from the model record, its mesh and the results page's controls.
#include "FonteResultadosHidro.h"
#include "SchemaColumns.h"

#include "FundoModelosLigados.h"
#include "MeshEngines.h"
#include "MeshLoader.h"
#include "PaginaModelo.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TemposModelo.h"
#include "TfrmResconstroiResultTemporais.h"

#include "EsperaModelo.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

QString campoTexto(TJanelaModelo& j, const char* nome)
{
    return j.tblModelo().FieldByName(QString::fromLatin1(nome)).AsString();
}

double campoReal(TJanelaModelo& j, const char* nome)
{
    return j.tblModelo().FieldByName(QString::fromLatin1(nome)).AsFloat();
}

int campoInteiro(TJanelaModelo& j, const char* nome)
{
    return j.tblModelo().FieldByName(QString::fromLatin1(nome)).AsInteger();
}

// The model's mesh as the series writers read it, loaded once per mesh; the
// spans a context holds point into these arrays.
struct MalhaModelo {
    int carregada = 0;
    TIntArray nod;
    TRealArray x, y, h, rh, xc, yc;

    void carrega(int malid)
    {
        CarregaMalha(malid, carregada, nod, x, y, h, rh, xc, yc);
        if (carregada != malid)
            carregada = 0; // an incomplete mesh is read each time
    }
};

// ρg and the reference-level shift of the model's mesh.
struct ValoresMalha {
    double rhoG = 9810;
    double diferencaRN = 0;
};

ValoresMalha LeValoresMalha(TJanelaModelo& j)
{
    TADOQueryZv q(&j.conexao(), QStringLiteral("SELECT MALMASSAESPECIFICAAGUA, MALCONSTANTEDAGRAVIDADE, "
                                               "MALDIFERENCARN FROM MALHA WHERE MALID = :MALID"));
    q.SetParam(QStringLiteral("MALID"), j.IdMalha(), ftInteger);
    q.Open();
    ValoresMalha v;
    if (!q.Eof()) {
        v.rhoG = q.Fields(0).AsFloat() * q.Fields(1).AsFloat();
        v.diferencaRN = q.Fields(2).AsFloat();
    }
    return v;
}

TParamAlagaSeca::Colunas ColunasAlagaSeca(TJanelaModelo& j)
{
    TParamAlagaSeca::Colunas c;
    c.permeabilidade = campoReal(j, col::MODELOHIDRODINAMICO::MDHPERMEABILIDMEIOPOROSO);
    c.metodo = campoInteiro(j, col::MODELOHIDRODINAMICO::MDHTIPOALAGASECA);
    c.fatorRugosidade = campoReal(j, col::MODELOHIDRODINAMICO::MDHFATORRUGOSIDADE);
    c.espessura = campoReal(j, col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSO);
    c.espessuraZonaTrans = campoReal(j, col::MODELOHIDRODINAMICO::MDHESPESSURAZONATRANSICAO);
    c.assimetria = campoReal(j, col::MODELOHIDRODINAMICO::MDHASSIMETRIATRANSICAO);
    c.velNulas = campoInteiro(j, col::MODELOHIDRODINAMICO::MDHVELNULAMEIOPOROSORUG);
    c.espessuraRugoso = campoReal(j, col::MODELOHIDRODINAMICO::MDHESPESSURAMEIOPOROSORUGOSO);
    return c;
}

// The series context of the current model: results folder, mesh arrays,
// model values, the element weights of the utility library, the linked
// sediment models' bed change (per node and per station, when the model
// computes the bed evolution), the window's question, the station rebuild
// and the wait window. The wave-generation results are not read.
ContextoSeries ContextoSeriesModelo(TJanelaModelo& j, MalhaModelo& m)
{
    m.carrega(j.IdMalha());
    ContextoSeries c;
    c.pastaResultados = DiretorioResultados(campoTexto(j, col::MODELOHIDRODINAMICO::MDHDIRETORIO));
    c.malha = MalhaSeries{m.h, m.rh, m.xc, m.yc, m.nod, static_cast<int32_t>(m.nod.size() / 11)};
    c.rhoG = LeValoresMalha(j).rhoG;
    c.dataInicial =
        DiaDataInicial(j.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime());
    c.tempoFinalSimulacao = campoReal(j, col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO);
    c.numPontosVertical = campoInteiro(j, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL);
    c.alagaSeca = ColunasAlagaSeca(j);
    const TModelosFundo fundo = ModelosFundo(j.tblModelo());
    c.seriesFundoEstacao = SeriesFundoLigadas(fundo);
    c.variacaoFundo = VariacaoFundoLigada(fundo);
    // The binding table is read at the call: the engines are loaded by then.
    c.calcEst = [](int32_t elem, int32_t nElem, int32_t nNodes, int32_t* nn, int32_t* status, double x, double y,
                   const double* X, const double* Y, double* N, const int32_t* conn) {
        meshEngines().CALCEST(elem, nElem, nNodes, nn, status, x, y, X, Y, N, conn);
    };
    c.pergunta = [&j](const QString& texto) { return j.Pergunta(texto); };
    c.reconstroiEstacao = [mdhid = j.IdModelo()](int numero) {
        TfrmResconstroiResultTemporais::ReconstroiModelo(TModelos::Kelvradinamico, mdhid, numero);
    };
    c.espera = EsperaModelo();
    return c;
}

// The 3D page's level or depth with the model's stored levels and planes.
EscolhaVertical3D EscolhaVerticalModelo(TJanelaModelo& w)
{
    EscolhaVertical3D e;
    e.pastaResultados = DiretorioResultados(campoTexto(w, col::MODELOHIDRODINAMICO::MDHDIRETORIO));
    e.numPontosVertical = campoInteiro(w, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL);
    if (const QWidget* janela = w.janelaWidget()) {
        const auto* porProfundidade = janela->findChild<QAbstractButton*>(QStringLiteral("rgrProfundidade"));
        e.porNivel = !(porProfundidade && porProfundidade->isChecked());
        if (const auto* c = janela->findChild<QComboBox*>(QStringLiteral("cmbNivelZMapa")))
            e.textoNivel = c->currentText();
        if (const auto* c = janela->findChild<QComboBox*>(QStringLiteral("cmbProfundidadeMapa3D")))
            e.textoProfundidade = c->currentText();
    }
    TADOQueryZv niveis(&w.conexao(), QStringLiteral("SELECT PLAPLANO FROM PLANORESULTADO3D WHERE MDHID = :MDHID "
                                                    "ORDER BY PLAPLANO"));
    niveis.SetParam(QStringLiteral("MDHID"), w.IdModelo(), ftInteger);
    for (niveis.Open(); !niveis.Eof(); niveis.Next())
        e.niveis.push_back(niveis.Fields(0).AsInteger());
    TADOQueryZv planos(&w.conexao(), QStringLiteral("SELECT PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D WHERE "
                                                    "MDHID = :MDHID ORDER BY PROPROFUNDIDADE"));
    planos.SetParam(QStringLiteral("MDHID"), w.IdModelo(), ftInteger);
    for (planos.Open(); !planos.Eof(); planos.Next())
        e.profundidades.push_back(static_cast<float>(planos.Fields(0).AsFloat()));
    return e;
}

class FonteResultadosJanela : public TFonteResultadosHidro {
public:
    explicit FonteResultadosJanela(TJanelaModelo& janela) : janela_(janela) {}
    ContextoSeries contextoSeries() override { return ContextoSeriesModelo(janela_, malha_); }
    EscolhaVertical3D vertical() override { return EscolhaVerticalModelo(janela_); }
    double diferencaRN() override { return LeValoresMalha(janela_).diferencaRN; }

private:
    TJanelaModelo& janela_;
    MalhaModelo malha_;
};

} // namespace

std::shared_ptr<TFonteResultadosHidro> CriaFonteResultadosHidro(TJanelaModelo& janela)
{
    return std::make_shared<FonteResultadosJanela>(janela);
}
