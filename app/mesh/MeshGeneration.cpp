/*
 * Runs one mesh generation in a fixed order: checks, script and gmsh run, read-back, then merging
 * into the caller's arrays. TMalhaVista holds references, so changes land directly in the caller's
 * data.
 */
#include "MeshGeneration.h"

#include "DatabaseError.h"
#include "MessageDlg.h"

#include <QCoreApplication>

namespace meshview {

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

void VerificaParametrosGeracao(const TParametrosGeracao& p)
{
    if (p.ladoMedio == 0)
        throw corvane::ComponentError(txt("O valor do lado médio não pode ser 0."));
    // Equal minimum and maximum are accepted.
    if (p.tamMin > p.tamMax)
        throw corvane::ComponentError(txt("O tamanho mínimo do elemento não pode ser maior que o máximo."));
}

bool GeraMalha(TContornosMalha& contornos, TAdensadores& adensadores, const TParametrosGeracao& p,
               const QString& pastaRascunho, TMalhaVista vista, const TOrientaNovoElemento& orienta,
               const QString& programa, QWidget* dono)
{
    VerificaParametrosGeracao(p);
    if (!adensadores.Verifica(p.tamMin))
        return false;
    vista.otimiza = true;
    const QString arquivo = pastaRascunho + QStringLiteral("/Malha.msh");
    adensadores.SetConSel(-1);
    TOpcoesScriptGmsh op;
    op.tipoElemento = p.tipoElemento;
    op.ladoMedio = p.ladoMedio;
    op.fatorEscala = p.fatorEscala;
    op.tamMin = p.tamMin;
    op.tamMax = p.tamMax;
    op.chaveAmostragem = ChaveAmostragemGmsh(programa);
    if (!contornos.GeraScriptGmsh(arquivo, op, adensadores, programa, dono))
        return false;
    // Reading stays outside the try block, so its exception reaches the caller before the arrays
    // are touched. An exception from the merge is shown instead, and the function still answers
    // true, because elements may already have been added.
    const TMalhaGmsh malha = LeMalhaGmsh(arquivo);
    try {
        IncorporaMalhaGmsh(vista.nos, vista.elementos, malha, orienta);
    } catch (const std::exception& e) {
        corvane::showMessageBox(dono, mtInformation, QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace meshview
