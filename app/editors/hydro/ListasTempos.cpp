/*
 * Keeps the run's time lists consistent: shrinking or emptying finishes on every list before mudou
 * fires, so a view refilling from it sees the final state.
 */
#include "ListasTempos.h"

#include "DelphiFormat.h"

QString ListasTempos::TextoSegundos(double t)
{
    return FormatFloat(QStringLiteral("#0.000"), t);
}

void ListasTempos::Limpa()
{
    tempos2D_.clear();
    if (comPerfis_) {
        tempos3D_.clear();
        perfis_.clear();
    }
    if (mudou)
        mudou();
}

void ListasTempos::Prepara(int n)
{
    if (n <= 0) {
        Limpa();
        return;
    }
    if (tempos2D_.size() > static_cast<size_t>(n))
        tempos2D_.resize(static_cast<size_t>(n));
    if (comPerfis_)
        preparaPerfis(n);
    if (mudou)
        mudou();
}

void ListasTempos::preparaPerfis(int n)
{
    if (tempos3D_.size() > static_cast<size_t>(n))
        tempos3D_.resize(static_cast<size_t>(n));
    // Profile times after the last kept 3D result go (all when none matches).
    const QString ultimo = tempos3D_.empty() ? QString() : TextoSegundos(tempos3D_.back());
    const qsizetype i = ultimo.isEmpty() ? -1 : perfis_.indexOf(ultimo);
    // Times 0, 600 and 1200 with n = 2 give "600.000", found at index 1, so two items stay; a
    // missing text gives -1 and mid(0, 0), an empty list.
    perfis_ = perfis_.mid(0, i + 1);
}

void ListasTempos::Adiciona(double t)
{
    tempos2D_.push_back(t);
    if (comPerfis_)
        tempos3D_.push_back(t);
    if (mudou)
        mudou();
}
