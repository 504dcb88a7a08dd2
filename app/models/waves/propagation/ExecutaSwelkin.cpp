// The run driver of a wave propagation model: the standalone preparation,
// the offshore and the local run, the end message, and the transfer of a
// coupled run's fields to the 2DH nodes with their smoothing.
#include "TSwelkin.h"

#include "Caminhos.h"
#include "MHAcopladoMPO.h"
#include "MensagensMPO.h"
#include "ModelEngines.h"
#include "TMalha.h"

#include <cmath>

namespace {

// The driver's scratch files.
const QString kRadiacao = QStringLiteral("RADIACAO.txt");

// fiinput back to what it was, also when a run raises.
class RestauraEntrada {
public:
    // The initialiser list saves the old value in fAntes before the body overwrites it. The object
    // holds a reference, so the variable must outlive it.
    RestauraEntrada(int32_t& v, int32_t durante) : fV(v), fAntes(v) { fV = durante; }
    ~RestauraEntrada() { fV = fAntes; }

private:
    int32_t& fV;
    int32_t fAntes;
};

} // namespace

// The points are read before they are gridded. The currents go first and the depths last, because
// a standalone model adds the mesh node depths to its own points in between. When fiinput is 3
// both interpolations also serve the offshore grid.
void TSwelkin::Inicializa()
{
    if (!PreparaDiretorioResultadosMPO())
        return;
    fCorrente->LeValores(fArquivoProjeto, fMPOID, fGeo);
    InterpolaCorrente(true, fiinput == 3);
    fBatimetria->LeValores(fArquivoProjeto, fMPOID, fGeo);
    // A coupled run skips this step: only a standalone model with a mesh takes its node depths
    // here.
    if (!fAcoplado && fMalha)
        AbsorveMalha(fMalha->nos);
    InterpolaBatimetria(fwindowHnd, true, fiinput == 3, true);
}

// Builds one depth per mesh node as the node depth plus the bottom change, if a reader for it is
// set. A node depth of 5.0 with a change of -0.3 enters the point set as 4.7.
void TSwelkin::AbsorveMalha(const TDadosNos& nos)
{
    std::vector<double> profundidade(nos.X.size(), 0.0);
    if (fLeAlteracaoFundo) {
        std::vector<double> dz(profundidade.size(), 0.0);
        QString msg;
        if (fLeAlteracaoFundo(dz, msg)) {
            for (size_t i = 0; i < profundidade.size() && i < dz.size(); ++i)
                profundidade[i] += dz[i];
        } else {
            // The changes are read into dz and added only on success, so a failed read leaves them
            // at zero. The run records code 1, warns and goes on with the plain node depths.
            setCodErro(1);
            fmsgErro = msg;
            EnviaStatus(ModelMessage::Aviso, 0, msg, 0, 0, TMsgDlgBtn(0), -1, true);
        }
    }
    for (size_t i = 0; i < profundidade.size() && i < nos.Profundidade.size(); ++i)
        profundidade[i] += nos.Profundidade[i];
    fBatimetria->AbsorveValores(nos.X, nos.Y, profundidade);
}

void TSwelkin::Executa()
{
    // An empty output is enough here: without coupled nodes the run neither clears nor fills it.
    TCamposNosMPO nada;
    Executa(nullptr, nullptr, nada);
}

bool TSwelkin::executaGrade(TArgsExecucaoMPO& a)
{
    return fiwave == 3 ? ExecutaMPOS(a) : ExecutaMPO1(a);
}

// Runs the offshore grid first when fiinput is 3, then the local grid, and last hands the results
// to the coupled nodes. Both runs share `limites` and `tempoModeloLargo`, which is how the
// offshore run passes values on to the local one. Clearing fExecutando during the offshore run
// skips the local run.
bool TSwelkin::Executa(MHAcopladoMPO* kelvra, const TnosAcoplados* nosAcoplados, TCamposNosMPO& saida)
{
    Setexecutando(true);
    // Cleared before the run, so nodes that the transfer skips do not keep values of an earlier
    // run.
    if (nosAcoplados)
        saida.Zera();
    TCamposNosMPO locais;
    TLimitesMPO limites;
    double tempoModeloLargo = 0;
    const int32_t mdhid = kelvra ? kelvra->IdMH() : 0;
    uint32_t inicio = 0;
    bool comLargo = false;
    if (fiinput == 3) {
        {
            // fiinput reads 1 while the offshore grid runs and is 3 again when this block closes.
            // The local run below depends on that, since it tests fiinput once more.
            RestauraEntrada largo(fiinput, 1);
            TArgsExecucaoMPO a;
            a.mdhid = mdhid;
            a.campos = &locais;
            a.limites = &limites;
            a.tempoModeloLargo = &tempoModeloLargo;
            a.modeloAoLargo = true;
            a.GravaUltimaLinha = true;
            executaGrade(a);
        }
        // Kept so that the end message counts from the start of the offshore run and not from that
        // of the local one.
        inicio = ftempoInicioExec;
        comLargo = true;
        if (fExecutando) {
            // fUR and fVR held the currents on the offshore grid until now. They are resized to
            // fMR x fNR points and, with currents on, sampled again for the local grid from the
            // grid files that InterpolaCorrente wrote.
            fUR.resize(static_cast<size_t>(fMR) * fNR);
            fVR.resize(static_cast<size_t>(fMR) * fNR);
            if (fICUR == 1) {
                EnviaStatus(MensagemMPO::Texto, 0,
                            QStringLiteral("Aguarde... Interpolando os valores de corrente para a grade do modelo..."),
                            0, 0, TMsgDlgBtn(0), -1, true);
                InterpolaGrade(JuntaCaminhoMPO(fDirRascunho, QStringLiteral("GRID-X%1.GRD").arg(fMPOID)), fUR, false,
                               false);
                InterpolaGrade(JuntaCaminhoMPO(fDirRascunho, QStringLiteral("GRID-Y%1.GRD").arg(fMPOID)), fVR, false,
                               false);
            }
        }
    }
    if (fExecutando) {
        TArgsExecucaoMPO a;
        a.mdhid = mdhid;
        // With coupled nodes the run also receives their coordinates, in node list order.
        // transfereNos relies on that order when it reads the results back.
        if (nosAcoplados) {
            a.nomeArquivoInterpSurfer = JuntaCaminhoMPO(fDirRascunho, kRadiacao);
            a.xc = &nosAcoplados->X;
            a.yc = &nosAcoplados->Y;
        }
        a.campos = &locais;
        a.limites = &limites;
        a.tempoModeloLargo = &tempoModeloLargo;
        // False after an offshore run, because fiinput is back to 3 here.
        a.GravaUltimaLinha = fiinput < 2;
        executaGrade(a);
    }
    if (!kelvra) {
        const uint32_t desde = comLargo ? inicio : ftempoInicioExec;
        EnviaStatus(ModelMessage::FimExecucao, static_cast<double>(ftickCountAnterior - desde), QString(), 0, 0,
                    TMsgDlgBtn(0), -1, true);
    }
    // With fiwave 3 nothing is transferred or smoothed here. For the others, type 2 takes the
    // values through the grid and any other type takes them node by node; smoothing comes last
    // because it works on the complete nodal fields.
    if (kelvra && nosAcoplados && fiwave != 3) {
        if (fTipoTransferenciaValores == 2)
            transfereGrade(*nosAcoplados, limites, saida);
        else
            transfereNos(*nosAcoplados, locais, saida);
        suaviza(*kelvra, saida);
    }
    return true;
}

// The run put node i's values at index i; they go to node no[i] - 1.
void TSwelkin::transfereNos(const TnosAcoplados& nos, const TCamposNosMPO& locais, TCamposNosMPO& saida)
{
    EnviaStatus(MensagemMPO::Texto, 0, QStringLiteral("Aguarde... Guardando os valores obtidos."), 24, 0, TMsgDlgBtn(0),
                -1, true);
    // Only the SXX sizes bound the loop and the target index, so the other fields must be at least
    // as long on both sides.
    const size_t n = std::min(nos.Quantidade(), locais.SXX.size());
    for (size_t i = 0; i < n; ++i) {
        // Node numbers start at 1: number 7 goes to index 6. A number 0 gives -1 and is skipped,
        // as is one beyond the output.
        const int32_t no = nos.no[i] - 1;
        if (no < 0 || static_cast<size_t>(no) >= saida.SXX.size())
            continue;
        saida.SXX[no] = locais.SXX[i];
        saida.SXY[no] = locais.SXY[i];
        saida.SYY[no] = locais.SYY[i];
        saida.dirx[no] = locais.dirx[i];
        saida.diry[no] = locais.diry[i];
        saida.UBM[no] = locais.UBM[i];
        saida.wmsl[no] = locais.wmsl[i];
        saida.altura[no] = locais.altura[i];
        saida.arrebentou[no] = locais.arrebentou[i];
    }
}

// Each field through the smoothing library on the 2DH mesh; the breaking
// flags are not smoothed.
void TSwelkin::suaviza(MHAcopladoMPO& kelvra, TCamposNosMPO& saida)
{
    const TFiltroMPO f = kelvra.FiltroMPO();
    if (!f.comFiltro)
        return;
    const TMalhaAcopladaMPO malha = kelvra.MalhaMH();
    for (std::vector<double>* c :
         {&saida.SXX, &saida.SXY, &saida.SYY, &saida.dirx, &saida.diry, &saida.UBM, &saida.wmsl, &saida.altura}) {
        // The library gets the field's own storage and nothing is copied back, so it smooths in
        // place and each vector must hold NN values. A failure raises at that field, with the
        // earlier ones already smoothed.
        FiltroFiltravetArgs args{.NE = malha.NE,
                                 .NN = malha.NN,
                                 .NumPassos = f.numVezes,
                                 .Modo = 1,
                                 .Elementos = malha.Elementos,
                                 .NODREP = malha.NODREP,
                                 .X = malha.X,
                                 .Y = malha.Y,
                                 .Campo = c->data(),
                                 .Peso = f.peso};
        const int32_t codigo = args.callWith(modelEngines().filtro.FILTRAVET);
        if (codigo != FILTRO_OK)
            throw std::runtime_error("FILTRAVET failed with code " + std::to_string(codigo));
    }
}
