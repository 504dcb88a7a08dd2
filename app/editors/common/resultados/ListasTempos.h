// The result-time lists of the results page kept in step with a run: the
// 2DH list, the 3D list (when profiles are computed) and the profile times,
// as the run's messages change them.
#pragma once

#include <QStringList>
#include <functional>
#include <vector>

class ListasTempos {
public:
    explicit ListasTempos(bool comPerfis = false) : comPerfis_(comPerfis) {}
    void setComPerfis(bool on) { comPerfis_ = on; }

    // Empties the lists (and the profile times when profiles are computed).
    void Limpa();
    // A run prepares its folder (TemposGuardadosMH): n > 0 keeps the first n results of a
    // continued run and the profile times up to the one equal (to the
    // millisecond) to the last kept 3D time, none when no time equals it;
    // 0 empties.
    void Prepara(int n);
    // A spatial result was written at t (ResultadoEspacial).
    void Adiciona(double t);
    // The station times listed by the list-building thread (ListaTempos), seconds.
    void SubstituiPerfis(std::vector<double> tempos);
    // A station result usable for profiles was written at t seconds (ResultadoEstacoes).
    void AdicionaPerfil(double t);

    const std::vector<double>& tempos2D() const { return tempos2D_; }
    const std::vector<double>& tempos3D() const { return tempos3D_; }
    // The station times offered for profiles (s).
    const std::vector<double>& perfis() const { return perfis_; }
    // Whether station times were listed since the lists were emptied (by
    // the thread, even an empty list, or by a run); until then the profile
    // times are the 3D list's.
    bool perfisListados() const { return perfisListados_; }

    // Called after every change of the lists (the time views refill).
    std::function<void()> mudou;
    // Called after every change of the profile times.
    std::function<void()> perfisMudaram;

    // The seconds column text of a time ("#0.000").
    static QString TextoSegundos(double t);

private:
    void preparaPerfis(int n);
    void avisaPerfis();

    bool comPerfis_;
    bool perfisListados_ = false;
    std::vector<double> tempos2D_, tempos3D_;
    std::vector<double> perfis_;
};
