// The stages of a transport step that every 2DH transport model shares:
// the flow of the step and the 1D transport models coupled to the land
// boundary; the stored state a continued run starts from.
#include "TModTransporte.h"

#include "CampoArmazenado.h"
#include "DatabaseError.h"
#include "ModelMessages.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"
#include "TParamAlagaSeca.h"
#include "VizinhoContorno.h"

#include <QFileInfo>

// Depths, the velocity field of the step and the water column.
void TModTransporte::PreparaCampo(const std::vector<double>* HReal, bool com3d)
{
    const TMalha& m = Malha();
    // A coupled run with a sediment model takes its depths from the caller's HReal, copying no
    // more than the shorter of the two arrays holds; every other run starts again from the mesh
    // depths.
    if (fKelvra->fComModSed() && fAcoplado && HReal)
        std::copy_n(HReal->begin(), std::min(fH.size(), HReal->size()), fH.begin());
    else
        std::copy(m.nos.Profundidade.begin(), m.nos.Profundidade.end(), fH.begin());
    // Coupled, the flow comes from the live view, and without a view cv is left as it stands.
    // Uncoupled, it is read from storage for fTempo, and a failed read is reported through
    // fmsgErro.
    if (fAcoplado) {
        if (fKelvra->vista())
            cv->AbsorveDados(*fKelvra->vista(), fH, fconsAdvMeioPoroso == 1, com3d);
    } else {
        QString msg;
        if (!cv->RecuperaCV(*this, fTempo, fpassoTempoExec, fconsAdvMeioPoroso == 1, com3d, fH, m.nos.Rugosidade,
                            msg)) {
            fmsgErro = msg;
            EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
        }
    }
    fTipoOnda = fKelvra->fIncluiEfeitoOndas();
    fKelvra->RecuperaFluxos(fTempo);
    if (fKelvra->fComModSed()) {
        // Value 0 of each sediment result present is added to the depth node by node, so with both
        // models their contributions add up. A result that cannot be recovered is reported and
        // leaves fH unchanged.
        for (TResultModelo* r :
             {static_cast<TResultModelo*>(sed.get()), static_cast<TResultModelo*>(sedCoesivo.get())}) {
            if (!r)
                continue;
            QString msg;
            if (r->Recupera(*this, fTempo, fpassoTempoExec, msg)) {
                const std::vector<double>& d = r->Valor(0);
                for (std::size_t i = 0; i < fH.size() && i < d.size(); ++i)
                    fH[i] += d[i];
            } else {
                fmsgErro = msg;
                EnviaStatus(ModelMessage::ResultadosParciais, 0, fmsgErro, 0, 0, mbYes, -1, true);
            }
        }
    }
    // This comes last because it takes fH, which the sediment results above may still have
    // changed.
    fKelvra->pas().CorrigeColunaDagua(fH, m.nos.Rugosidade, elevacoes(), fhp);
}

bool TModTransporte::PassoAcoplamentos1D()
{
    // With no 1D model coupled the answer stays true. The loop stops at the first model that is no
    // longer executing, so the couplings after it are not advanced in this step.
    bool executa = true;
    for (TAcoplamentoTransporte1D* a : fKelvra->acopla1d()) {
        if (!a->modTransp1D)
            continue;
        a->modTransp1D->ExecutaUmPassoTempo(*a, conc, Malha().numNos);
        executa = a->modTransp1D->executando();
        if (!executa)
            break;
    }
    return executa;
}

// The 1D models give their section concentrations of one substance to the
// central land node of each coupled section and to its two neighbours on
// the node's contour.
void TModTransporte::ValoresAcoplamentos1D(int subst)
{
    const std::vector<int32_t>& nosFT = fKelvra->NosFronteiraTerra();
    const std::vector<int32_t>& nn2c = fKelvra->NosPorContornoTerra();
    const int n = Malha().numNos;
    for (TAcoplamentoTransporte1D* a : fKelvra->acopla1d()) {
        if (!a->modTransp1D)
            continue;
        const std::vector<double>& cc = a->modTransp1D->fCC0();
        // fCC0 holds one block of sections per substance. With 30 values and 3 substances there
        // are 10 sections, and section 4 of substance 2 is at 10 * 2 + 4 = 24. The max avoids a
        // division by zero.
        const std::size_t numSecoes = cc.size() / static_cast<std::size_t>(std::max(fnumSubstancias, 1));
        for (std::size_t k = 0; k < a->secao.size(); ++k) {
            const std::size_t i = numSecoes * subst + a->secao[k];
            if (i >= cc.size())
                continue;
            const double valor = cc[i];
            // Node numbers count from 1 and the array from 0; a number outside the mesh is
            // skipped. Where two sections share a node, the later one written prevails.
            const auto poe = [&](int32_t no) {
                if (no >= 1 && no <= n)
                    _ft->_CV2[subst][no - 1] = valor;
            };
            poe(a->noCentral[k]);
            const int pos = a->posNoCentralFT[k];
            for (int vizinho : {VizinhoNoContorno(nn2c, pos, -1), VizinhoNoContorno(nn2c, pos, +1)})
                if (vizinho >= 0)
                    poe(nosFT[vizinho]);
        }
    }
}

void TModTransporte::LeResultadoArmazenado(double tempo, const QString& nomeModelo, int colunas,
                                           corvane::ClientDataSet& ds)
{
    const QString nome = ArquivoResultado(QStringLiteral("CON"), tempo);
    // Reports the text and then throws EAbort, so the checks below need no return of their own:
    // the method returns normally only with a table that passed them all.
    const auto recusa = [this](const QString& texto) {
        fmsgErro = texto;
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
        throw corvane::EAbort();
    };
    if (!QFileInfo::exists(nome))
        recusa(QStringLiteral("Não foi encontrado o arquivo de resultados %1 necessário para obter as condições "
                              "iniciais do %2.")
                   .arg(nome, nomeModelo));
    try {
        ds.loadFromFile(nome);
    } catch (const std::exception& e) {
        recusa(TextoCampoIlegivel(nome, QString::fromUtf8(e.what())));
    }
    // Values are placed by the mesh's node count: a file of another count
    // was cut short by a killed run or belongs to another mesh.
    const QString problema =
        ProblemaLinhasCampo(nome, ds.rowCount(), static_cast<std::size_t>(Malha().numNos), ItensCampo::NosMalha);
    if (!problema.isEmpty())
        recusa(problema);
    if (ds.fieldCount() < colunas)
        recusa(
            QStringLiteral("O arquivo de resultados %1 não tem um valor por nó da malha do %2.").arg(nome, nomeModelo));
}

void TModTransporte::RelataProgresso(int primeiroPasso, const QString& nome)
{
    const uint32_t agora = TickCount();
    // The unsigned difference stays right when the 32-bit counter wraps: from 4294967000 to 704
    // gives 1000 ms.
    const uint32_t dt = agora - ftickCountAnterior;
    if (dt > 5000 || primeiroPasso == 1) {
        const double s = dt * 0.001;
        ftickCountAnterior = agora;
        // Seconds per step, smoothed with 0.8 on the newest mean: an old value of 1.0 and 6 s over
        // 3 steps give 0.2 * 1.0 + 0.8 * 2.0 = 1.8. The first step has no earlier mean and takes
        // its time as it is.
        fDesempenho = primeiroPasso == 1 ? s : 0.2 * fDesempenho + 0.8 * s / std::max(fNpassos, 1);
        if (!fAcoplado) {
            fTempoRestante = TempoRestanteEstimado();
            EnviaStatus(ModelMessage::Progresso, static_cast<double>(ftickCountAnterior - ftempoInicioExec),
                        QStringLiteral("Executando o %1").arg(nome), 1, 0, mbYes, -1, true);
        }
        // Counting restarts at 1, not 0, because the call that reports next does not increment it:
        // one silent call makes it 2, and the report after that divides by the 2 steps elapsed.
        fNpassos = 1;
    } else {
        ++fNpassos;
    }
}
