// THidro's result files: the model's arrays and settings handed to the
// writers of ResultadosHidro.
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ExecutaHidro.h"
#include "Resultados3D.h"
#include "THidro.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"

#include <QDir>

// Mesh coordinates, elements and depths go in by address, so a context is good only while the mesh
// and fH exist; each writing method builds a fresh one.
ContextoResultados THidro::ContextoResultadosMH() const
{
    ContextoResultados c;
    c.numNos = Malha->numNos;
    c.NumElementos = Malha->NumElementos;
    c.X = &Malha->nos.X;
    c.Y = &Malha->nos.Y;
    c.Elementos = &Malha->Elementos;
    c.profundidade = &fH;
    c.velNulasMeioPorosoRugoso = pas ? pas->fVelNulasMeioPorosoRugoso : 0;
    c.comOndas = fTipoEfeitoOndas != 0;
    c.comPerfil = fModoCalculoPerfil != QLatin1String("NC");
    c.NP = fNumPontosVertical;
    // Both lists stay empty unless the profile is computed and its object exists;
    // GravaResultadoEspacial takes an empty list as "no such 3D file".
    if (c.comPerfil && fPlanos)
        c.planos = fPlanos->Valor;
    if (c.comPerfil && fProfundidades)
        c.profundidades = fProfundidades->Valor;
    return c;
}

void THidro::GravaResultadoEspacial(double tempo, const std::vector<double>& EUV, const std::vector<double>& U3D,
                                    const std::vector<double>& V3D, const std::vector<double>& UBM,
                                    const std::vector<double>& DPO, const std::vector<double>& TP,
                                    const std::vector<double>& HS, const std::vector<int16_t>& IAR)
{
    // Created at the first write and kept in the model for the later ones.
    if (!tblResult)
        tblResult = std::make_unique<corvane::ClientDataSet>();
    const ContextoResultados ctx = ContextoResultadosMH();
    const CamposResultado r{EUV, U3D, V3D, UBM, DPO, TP, HS, IAR};
    // During a run the loop's own field set decides the columns; outside it the set follows from
    // whether waves are on.
    const TCamposArquivo campos = fLaco ? fLaco->camposEspaciais : CamposHidro(ctx.comOndas);
    GravaArquivoHidro(*tblResult, ArquivoResultado(PrefixoResultado::Hidro, tempo), campos, ctx, r);
    if (!ctx.comPerfil)
        return;
    // One dataset serves both 3D files, one after the other; either file may be written without
    // the other.
    if (!tblVel3D)
        tblVel3D = std::make_unique<corvane::ClientDataSet>();
    if (!ctx.planos.empty())
        GravaArquivoNiveis3D(*tblVel3D, ArquivoResultado(PrefixoResultado::Niveis3D, tempo), ctx, r);
    if (!ctx.profundidades.empty())
        GravaArquivoProfundidades3D(*tblVel3D, ArquivoResultado(PrefixoResultado::Profundidades3D, tempo), ctx, r,
                                    fGRHS);
}

void THidro::GravaResultadoEstacoes(double tempo, const std::vector<double>& EUV, const std::vector<double>& U3D,
                                    const std::vector<double>& V3D, const std::vector<double>& HS,
                                    const std::vector<double>& DPO, const std::vector<double>& UBM,
                                    const std::vector<double>& TP)
{
    static const std::vector<int16_t> semIAR;
    const ContextoResultados ctx = ContextoResultadosMH();
    // The order here is that of CamposResultado, not of this method's parameters: HS is the fourth
    // vector received and the seventh passed. All but the last share one type, so a swap would
    // still compile.
    const CamposResultado r{EUV, U3D, V3D, UBM, DPO, TP, HS, semIAR};
    if (!tblPerfil)
        tblPerfil = std::make_unique<corvane::ClientDataSet>();
    if (ctx.comPerfil && !tblProfile)
        tblProfile = std::make_unique<corvane::ClientDataSet>();
    const QDir pasta(fDiretorioResultados);
    PosicaoEstacao pos;
    for (int s = 0; s < estacao->qtd; ++s) {
        const size_t k = static_cast<size_t>(s);
        // The first call of a run locates each station and stores its place; later calls skip the
        // search. Without fLaco the search is repeated at every call.
        const bool guardada = fLaco && fLaco->estacoesLocalizadas;
        if (!guardada && !LocalizaEstacao(ctx, estacao->elemento[k], estacao->no.empty() ? 0 : estacao->no[k],
                                          estacao->coordX[k], estacao->coordY[k], pos)) {
            TestaCondicao(true, 0, 206, TextoErroPosicaoEstacao(estacao->nome[k]), ModelMessage::Erro, mbYes);
            throw corvane::EAbort(); // also when an earlier code kept the check silent
        }
        // Pushed in station order, so that posicoes[k] is station k in later calls.
        if (fLaco && !guardada)
            fLaco->posicoes.push_back(pos);
        const PosicaoEstacao& p = guardada ? fLaco->posicoes[k] : pos;
        GravaLinhaEstacao(*tblPerfil, pasta.filePath(NomeArquivoEstacao(2, estacao->numero[k])), ctx, p, r, tempo);
        if (ctx.comPerfil)
            GravaLinhasPerfilEstacao(*tblProfile, pasta.filePath(NomeArquivoEstacao(3, estacao->numero[k])), ctx, p, r,
                                     tempo);
    }
    // Set only after the whole list is stored: set inside the loop, it would make station 1 read
    // posicoes[1] before that entry exists.
    if (fLaco)
        fLaco->estacoesLocalizadas = true;
}

// The :: in the call reaches the free function; without it the name would find this one-argument
// method and not compile.
void THidro::GravaArquivoCourant(const std::vector<double>& courantElem)
{
    const QString pasta = QDir(fDiretorioEstudo).filePath(QStringLiteral("Rascunho"));
    ::GravaArquivoCourant(QDir(pasta).filePath(QStringLiteral("#Courant.txt")), ContextoResultadosMH(), courantElem);
}
