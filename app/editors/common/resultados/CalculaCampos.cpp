/*
 * Gathers the node values for one output time, or the occurrence percentages over many, and hands
 * them to the field writer. Both routes end in grava, which adds the model-wide choices to the
 * options. The arrays travel as spans, so the vectors behind them must live until the writer
 * returns.
 */
#include "CalculaCampos.h"

#include "ConstrutorForm.h"
#include "ResultadoTempo.h"

#include <QGuiApplication>

#include <stdexcept>

namespace {

ExtremosCampo grava(const QString& arquivo, const TContextoCampos& c, OpcoesCampo o, const CampoNos& campo)
{
    // Set here for both routes; whatever the caller left in these three options is overwritten.
    o.ondas = c.comOndas;
    o.vazao = c.vazao;
    o.rhoG = c.rhoG;
    ExtremosCampo e;
    GravaCampoResultado(arquivo, o, campo, e);
    return e;
}

ExtremosCampo probabilidades(const QString& arquivo, bool texto, bool tresD, const TContextoCampos& c)
{
    ContextoOcorrencia oc;
    oc.pastaResultados = c.pastaResultados;
    oc.rhoG = c.rhoG;
    oc.comOndas = c.comOndas;
    oc.tempos = c.tempos;
    // The vertical choice counts only for 3D; a 2DH request passes null even when one is set.
    oc.vertical = tresD ? c.vertical : nullptr;
    oc.variacaoFundo = c.variacaoFundo;
    oc.ondasGeracao = c.ondasGeracao;
    oc.avancaTempo = c.avancaTempo;
    oc.cancelado = c.cancelado;
    ResultadoOcorrencia r;
    CalculaProbabilidadeOcorrencia(c.filtros, c.h, c.rugosidade, oc, r);
    CampoNos campo;
    campo.x = c.x;
    campo.y = c.y;
    // A view into r, which therefore has to outlive the call to grava.
    campo.P = r.P;
    OpcoesCampo o;
    o.tresD = tresD;
    o.probabilidade = true;
    o.texto = texto;
    return grava(arquivo, c, o, campo);
}

} // namespace

ExtremosCampo CalculaCamposResultado(const QString& arquivo, double tempo, bool texto, bool probabilidade, bool tresD,
                                     const TContextoCampos& c)
{
    TCursorEspera espera;
    if (probabilidade)
        return probabilidades(arquivo, texto, tresD, c);
    // Works on a copy: the bed change belongs to this time alone and must not pile up in the mesh
    // depths from one call to the next.
    std::vector<double> profundidade = c.h;
    if (c.variacaoFundo) {
        std::vector<double> variacao(c.h.size(), 0.0);
        c.variacaoFundo(tempo, variacao);
        // Bounded by both sizes because the callback gets the vector by reference and could resize
        // it. A depth of 3.0 with a change of -0.2 becomes 2.8.
        for (std::size_t k = 0; k < profundidade.size() && k < variacao.size(); ++k)
            profundidade[k] += variacao[k];
    }
    CamposTempo campos;
    LeResultadoTempo(c.pastaResultados, tempo, tresD ? c.vertical : nullptr, profundidade,
                     c.comOndas ? c.ondasGeracao : nullptr, campos);
    const std::size_t n = c.h.size();
    // The writer indexes these arrays by node without checking bounds, so a result file from
    // another mesh has to be stopped here.
    if (campos.U.size() != n || c.x.size() != n || c.y.size() != n || c.rugosidade.size() != n)
        throw std::runtime_error(QGuiApplication::translate("Corvane", QT_TRANSLATE_NOOP("Corvane",
                                                                                         "O arquivo de resultados do "
                                                                                         "tempo %1 não corresponde à "
                                                                                         "malha do modelo."))
                                     .arg(tempo)
                                     .toStdString());
    CampoNos campo;
    campo.x = c.x;
    campo.y = c.y;
    campo.U = campos.U;
    campo.V = campos.V;
    campo.E = campos.E;
    // The corrected depth, not c.h, so the water column includes the bed change.
    campo.H = profundidade;
    campo.rugosidade = c.rugosidade;
    campo.UBM = campos.ondas.UBM;
    campo.DPO = campos.ondas.DPO;
    campo.TP = campos.ondas.TP;
    campo.HS = campos.ondas.HS;
    OpcoesCampo o;
    o.tresD = tresD;
    o.texto = texto;
    return grava(arquivo, c, o, campo);
}
