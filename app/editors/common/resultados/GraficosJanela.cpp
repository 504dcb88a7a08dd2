/*
 * Gathers what a model window contributes to a graph: its one dialog, the model's times and flags,
 * and coordinates and station records. ContextoGraficoModelo fills the plain values at once but
 * gives the coordinates as functions, so the mesh and the stations are read when a caller asks for
 * them. Station coordinates go through EstacoesGrafico, which also serves callers that need the
 * whole records.
 */
#include "GraficosJanela.h"

#include "ArquivosRascunho.h"
#include "DialogZv.h"
#include "GeoreferenciaMalha.h"
#include "PaginaModelo.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TemposModelo.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

// Holds the window's dialog; a child of the window, so it goes with it.
class TDonoDialogoGrapher : public QObject {
public:
    explicit TDonoDialogoGrapher(QWidget* janela) : QObject(janela), dialogo(janela)
    {
        setObjectName(QStringLiteral("donoDlgGrapherPerfil"));
    }
    TDialogoGrapherPerfil dialogo;
};

} // namespace

TDialogoGrapherPerfil& DialogoGrapherPerfil(QWidget* janela)
{
    // The direct children are searched by dynamic type, so the second call for a window returns
    // the dialog made by the first, with its choices intact.
    for (QObject* o : janela->children())
        if (auto* d = dynamic_cast<TDonoDialogoGrapher*>(o))
            return d->dialogo;
    return (new TDonoDialogoGrapher(janela))->dialogo;
}

TContextoGrafico ContextoGraficoModelo(TJanelaModelo& janela, bool Is2DH, bool Nodes)
{
    auto& t = janela.tblModelo();
    TContextoGrafico c;
    c.Is2DH = Is2DH;
    c.Nodes = Nodes;
    c.comOndas = t.FieldByName(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger() == 1;
    c.tempoInicial = t.FieldByName(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    c.dataInicial = DiaDataInicial(t.FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime());
    c.arquivoEstacoes = ArquivoRascunho(kArquivoEstacoes);
    c.arquivoNos = ArquivoRascunho(kArquivoNoNodal);
    const int malid = janela.IdMalha();
    // The mesh is shared by the copies of the lambda and outlives this function. It is loaded at
    // the first node asked for, with numNos still 0 as the sign that this has not happened.
    auto malha = std::make_shared<TMalha>();
    c.metricoNo = [malha, malid](int no) {
        if (malha->numNos == 0) {
            int carregada = 0;
            CarregaMalha(malid, carregada, *malha);
        }
        // Node numbers start at 1 and the arrays at 0; a number outside the mesh gives the point
        // (0, 0).
        if (no < 1 || no > malha->numNos)
            return std::pair{0.0, 0.0};
        return std::pair{malha->nos.X[std::size_t(no - 1)], malha->nos.Y[std::size_t(no - 1)]};
    };
    // The window is held by reference, so this function must not be called after the window is
    // gone.
    c.metricoEstacao = [&janela](const QString& nome) {
        const TEstacaoArray e = EstacoesGrafico(janela, {nome});
        return e.empty() ? std::pair{0.0, 0.0} : std::pair{e[0].coordx, e[0].coordy};
    };
    return c;
}

TEstacaoArray EstacoesGrafico(TJanelaModelo& janela, const QStringList& nomes)
{
    TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT ESTNUMERO, ESTELEMENTO, NONUMERO, ESTCOORDENADAX, "
                                                    "ESTCOORDENADAY FROM ESTACAO WHERE MDHID = :MDHID AND ESTNOME = "
                                                    ":NOME"));
    const TGeoreferencia quadro = GeoreferenciaMalha(janela.IdMalha());
    TEstacaoArray e;
    for (const QString& nome : nomes) {
        // One query serves all the names: it is closed before its parameters change and opened
        // again for the next name.
        q.Close();
        q.SetParam(QStringLiteral("MDHID"), janela.IdModelo());
        q.SetParam(QStringLiteral("NOME"), nome.trimmed());
        q.Open();
        // The result can be shorter than the list of names, so a caller must match records by name
        // and not by position.
        if (q.Eof())
            continue;
        TEstacao s;
        s.nome = nome.trimmed();
        s.numero = q.Fields(0).AsInteger();
        s.elemento = q.Fields(1).AsInteger();
        s.no = q.Fields(2).AsInteger();
        s.coordx = q.Fields(3).AsFloat();
        s.coordy = q.Fields(4).AsFloat();
        quadro.ParaMetrico(s.coordx, s.coordy);
        e.push_back(s);
    }
    return e;
}
