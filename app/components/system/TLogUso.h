// The usage log: one row per program run and one per login in a log table
// of the database (columns Sistema, Transacao, Usuario, Maquina, Entrada,
// Saida, Orgao, Plataforma, FimNormal); a row is found again by Maquina and
// Entrada, which HoraAtual keeps unique.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <memory>

class TADOConnectionZV;
class TADOQueryZv;

enum TDataSetType { dtAdo, dtBde };
enum TTipoHora { thSistemaLocal, thValor, thString };

class TLogUso {
public:
    // The three ways to start a run (each writes the run row when a
    // connection is given; database errors propagate).
    static std::unique_ptr<TLogUso> Inicia(const QString& sistema, const QString& db, const QString& logTabela,
                                           const QString& ident, TADOConnectionZV* connection);
    static std::unique_ptr<TLogUso> IniciaHora(const QString& sistema, const QString& db, const QString& logTabela,
                                               const QString& ident, const QDateTime& hora,
                                               TADOConnectionZV* connection);
    static std::unique_ptr<TLogUso> IniciaHoraStr(const QString& sistema, const QString& db, const QString& logTabela,
                                                  const QString& ident, const QString& horaStr,
                                                  TADOConnectionZV* connection);
    // Termina: closes the run row (errors are swallowed).
    ~TLogUso();
    TLogUso(const TLogUso&) = delete;
    TLogUso& operator=(const TLogUso&) = delete;

    void Login(const QString& quem, const QString& orgaoLogin);
    void LogOut();
    void DefineFimNormal();
    void Salva();
    void Suspende();
    void Continua();
    void ApagaHora();
    void SetaHora(const QDateTime& hora);
    void SetaHoraStr(const QString& horaStr);

    TDataSetType DbDataType() const { return dbDataType_; }
    const QDateTime& Entrada() const { return entrada_; } // null while nobody is logged in
    const QDateTime& Inicio() const { return inicio_; }
    double Descontado() const { return descontado_; } // days of pause
    bool Suspenso() const { return suspenso_; }
    TTipoHora TipoHora() const { return tipoHora_; }
    const QString& User() const { return user_; }

    // The process-wide last time (for tests).
    static void resetLastTime();

private:
    TLogUso() = default;
    void start(const QString& sistema, const QString& logTabela, const QString& ident, TADOConnectionZV* connection);
    QDateTime HoraAtual(bool unique);
    void runClosing(const QString& sql, const QDateTime& entrada, bool withSaida, bool withFimNormal);

    TDataSetType dbDataType_ = dtBde;
    std::unique_ptr<TADOQueryZv> sqlLog_;
    QString logTable_;
    QDateTime entrada_;
    QDateTime inicio_;
    double descontado_ = 0;
    QDateTime inicioDesc_;
    QString nomeComp_;
    QString nomeSistema_;
    QString user_;
    QString orgao_;
    TTipoHora tipoHora_ = thSistemaLocal;
    QDateTime horaMarca_;
    QElapsedTimer tickMarca_;
    QString stringHora_;
    bool suspenso_ = false;
};
