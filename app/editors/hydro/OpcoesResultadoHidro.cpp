/*
 * Locks or opens groups of options from their check boxes, and shows or hides the distance options
 * of the open boundary. Controls are looked up by name and an absent one is skipped. The boundary
 * kind last passed in is kept as a property on the mean-level box, so a later click can evaluate
 * the rule again.
 */
#include "OpcoesResultadoHidro.h"

#include "GuardedAction.h"
#include "OpcoesFramesMapa.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

struct TCaixaOpcao {
    const char* caixa;
    const char* grupo;
};

constexpr TCaixaOpcao kCaixas[] = {
    {"chkTermoBaroclinico", "grpModSalinidade"},
    {"chkInluiEfeitoOndas", "bokModeloOndas"},
};

void aplica(QAbstractButton* caixa, QWidget* grupo)
{
    DefineNivelAcesso(grupo, caixa->isChecked() ? alFull : alReadOnly);
}

} // namespace

void LigaCaixasOpcao(const std::function<QWidget*(const QString&)>& controle)
{
    for (const TCaixaOpcao& c : kCaixas) {
        auto* caixa = qobject_cast<QAbstractButton*>(controle(QString::fromLatin1(c.caixa)));
        QWidget* grupo = controle(QString::fromLatin1(c.grupo));
        if (!caixa || !grupo)
            continue;
        // The group is the connection's context object, so destroying it ends the connection
        // before the lambda could reach it.
        QObject::connect(caixa, &QAbstractButton::toggled, grupo,
                         corvane::guarded(caixa, [caixa, grupo] { aplica(caixa, grupo); }));
        // toggled fires only on a change, so the present state is applied once here.
        aplica(caixa, grupo);
    }
    if (auto* nivel = qobject_cast<QAbstractButton*>(controle(QStringLiteral("chkUtilizaNivelMedioVariavel")))) {
        // The lookup is copied into the lambda and runs at each click, so controls built after the
        // binding are found too.
        QObject::connect(nivel, &QAbstractButton::clicked, nivel, corvane::guarded(nivel, [controle, nivel] {
                             const QVariant tipo = nivel->property("tipoFronteiraAberta");
                             AjustaDistanciaFronteiraAberta(controle, tipo.toString());
                         }));
    }
}

void AplicaCaixasOpcao(const std::function<QWidget*(const QString&)>& controle)
{
    for (const TCaixaOpcao& c : kCaixas) {
        auto* caixa = qobject_cast<QAbstractButton*>(controle(QString::fromLatin1(c.caixa)));
        if (QWidget* grupo = controle(QString::fromLatin1(c.grupo)); caixa && grupo)
            aplica(caixa, grupo);
    }
}

bool MostraDistanciaFronteiraAberta(const QString& tipoFronteira, bool nivelMedioVariavel)
{
    const QString t = tipoFronteira.trimmed();
    return t == QLatin1String("2") || t == QLatin1String("4") || nivelMedioVariavel;
}

void AjustaDistanciaFronteiraAberta(const std::function<QWidget*(const QString&)>& controle,
                                    const QString& tipoFronteira)
{
    auto* nivel = qobject_cast<QAbstractButton*>(controle(QStringLiteral("chkUtilizaNivelMedioVariavel")));
    if (nivel)
        nivel->setProperty("tipoFronteiraAberta", tipoFronteira);
    // Without the box only the kind decides: "2" shows the options, "1" hides them.
    const bool mostra = MostraDistanciaFronteiraAberta(tipoFronteira, nivel && nivel->isChecked());
    for (const char* nome : {"txtPotenciaFA", "lblPotenciaFA", "txtDistMinimaFA", "lblDistMinimaFA"})
        if (QWidget* w = controle(QString::fromLatin1(nome)))
            w->setVisible(mostra);
}
