/*
 * Keeps the result times in vectors and calls the optional callbacks only after the vectors are
 * updated, so a callback reads the finished state. Clearing, trimming and adding a spatial result
 * touch the 3D list only while profiles are enabled.
 */
#include "ListasTempos.h"

#include "DelphiFormat.h"

#include <algorithm>
#include <cmath>

QString ListasTempos::TextoSegundos(double t)
{
    return FormatFloat(QStringLiteral("#0.000"), t);
}

void ListasTempos::avisaPerfis()
{
    if (perfisMudaram)
        perfisMudaram();
}

void ListasTempos::Limpa()
{
    tempos2D_.clear();
    if (comPerfis_) {
        tempos3D_.clear();
        perfis_.clear();
        perfisListados_ = false;
    }
    if (mudou)
        mudou();
    if (comPerfis_)
        avisaPerfis();
}

void ListasTempos::Prepara(int n)
{
    if (n <= 0) {
        Limpa();
        return;
    }
    // Cut only when longer than n, since resize would pad a shorter list with zeros.
    if (tempos2D_.size() > static_cast<size_t>(n))
        tempos2D_.resize(static_cast<size_t>(n));
    if (comPerfis_)
        preparaPerfis(n);
    if (mudou)
        mudou();
    if (comPerfis_)
        avisaPerfis();
}

void ListasTempos::preparaPerfis(int n)
{
    // The 3D list is cut first because its new last time decides where the profiles end. With n =
    // 2, 3D times 0, 600, 1200 become 0, 600, and profile times 0, 300, 600, 900 become 0, 300,
    // 600.
    if (tempos3D_.size() > static_cast<size_t>(n))
        tempos3D_.resize(static_cast<size_t>(n));
    // Profile times after the one equal to the last kept 3D result go (all
    // when none is equal). Times are compared to the millisecond, in seconds
    // whatever unit the combo shows.
    const auto ms = [](double t) { return std::llround(t * 1000.0); };
    // Left at the beginning, as with an empty 3D list, this makes the erase below remove every
    // profile time.
    auto fim = perfis_.begin();
    if (!tempos3D_.empty()) {
        const auto igual =
            std::find_if(perfis_.begin(), perfis_.end(), [&](double t) { return ms(t) == ms(tempos3D_.back()); });
        fim = igual == perfis_.end() ? perfis_.begin() : igual + 1;
    }
    perfis_.erase(fim, perfis_.end());
}

void ListasTempos::Adiciona(double t)
{
    tempos2D_.push_back(t);
    if (comPerfis_)
        tempos3D_.push_back(t);
    if (mudou)
        mudou();
}

void ListasTempos::SubstituiPerfis(std::vector<double> tempos)
{
    perfis_ = std::move(tempos);
    perfisListados_ = true;
    avisaPerfis();
}

void ListasTempos::AdicionaPerfil(double t)
{
    perfis_.push_back(t);
    perfisListados_ = true;
    avisaPerfis();
}
