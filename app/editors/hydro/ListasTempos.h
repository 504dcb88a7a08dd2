// The result-time lists of the results page kept in step with a run: the
// 2DH list, the 3D list (when profiles are computed) and the profile-time
// items, as the run's messages change them.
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
    // A run prepares its folder (1029): n > 0 keeps the first n results of a
    // continued run and the profile times up to the last kept one; 0 empties.
    void Prepara(int n);
    // A spatial result was written at t (1030).
    void Adiciona(double t);
    // The station times listed by the list-building thread (1069).
    void SubstituiPerfis(const QStringList& itens) { perfis_ = itens; }
    // A station result usable for profiles at the text `t` (1046).
    void AdicionaPerfil(const QString& t) { perfis_ << t; }

    const std::vector<double>& tempos2D() const { return tempos2D_; }
    const std::vector<double>& tempos3D() const { return tempos3D_; }
    const QStringList& perfis() const { return perfis_; }

    // Called after every change of the lists (the time views refill).
    std::function<void()> mudou;

    // The seconds column text of a time ("#0.000").
    static QString TextoSegundos(double t);

private:
    void preparaPerfis(int n);

    bool comPerfis_;
    std::vector<double> tempos2D_, tempos3D_;
    QStringList perfis_;
};
