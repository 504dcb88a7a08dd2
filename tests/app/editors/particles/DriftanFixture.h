// What the particle window's tests share: the project with the two-element
// mesh, a hydrodynamic model on it with a start date, particle models
// written by the test, and a scripted run thread that sends the window the
// messages a real particle run would.
#pragma once

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DialogosDriftan.h"
#include "EditorFixture.h"
#include "ExecucaoDriftan.h"
#include "StudyFolders.h"
#include "TStatusML.h"
#include "TfrmDriftan.h"
#include "WindowMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProgressBar>

#include <functional>
#include <memory>
#include <vector>

namespace drifttest {

// The run thread as a script: what the window asked of it, and the messages
// it sends while the model is built and when it is started.
struct RoteiroExecucao {
    std::vector<TCriaModelo> criados;
    bool correto = true;
    bool criaDevolve = true;
    int iniciados = 0;
    int cancelados = 0;
    int configurados = 0;
    std::function<void(QObject* janela)> aoCriar;
    std::function<void(QObject* janela)> aoIniciar;
};

class ExecucaoFalsa : public TExecucaoML {
public:
    explicit ExecucaoFalsa(std::shared_ptr<RoteiroExecucao> r) : r_(std::move(r)) {}
    bool Cria(const TCriaModelo& a) override
    {
        r_->criados.push_back(a);
        janela_ = a.janela;
        if (r_->aoCriar)
            r_->aoCriar(a.janela);
        return r_->criaDevolve;
    }
    bool estaCorreto() const override { return r_->correto; }
    void setEstaCorreto(bool v) override { r_->correto = v; }
    void Configura(bool) override { ++r_->configurados; }
    void Inicia() override
    {
        ++r_->iniciados;
        if (r_->aoIniciar)
            r_->aoIniciar(janela_);
    }
    void Cancel() override { ++r_->cancelados; }
    bool executando() const override { return false; }

private:
    std::shared_ptr<RoteiroExecucao> r_;
    QObject* janela_ = nullptr;
};

// A status block with the given time and counts.
inline std::shared_ptr<TStatusML> status(double tempo, const QString& msg = {}, int naAgua = 0, int lancadas = 0,
                                         int ressuspensas = 0)
{
    auto s = std::make_shared<TStatusML>();
    s->tempo = tempo;
    s->msg = msg;
    s->passoTempo = 60;
    s->desempenho = 0.5;
    s->tempoExecucao = 2000;
    s->NumPartExistentes = naAgua;
    s->NumPartLancadas = lancadas;
    s->NumPartRessuspensas = ressuspensas;
    return s;
}

class DriftanTest : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
                           "MDHESTADOEXECUCAO, MDHCALCULOPERFILVELOCIDADE, MDHNUMPONTOSVERTICAL, "
                           "MDHDATAINICIALMODELO, MDHTEMPOINICIALSIMULACAO, MDHTEMPOFINALSIMULACAO) VALUES (5, 1, "
                           "'hidro', 'H5', 'OK', 'NC', 0, '2020-01-01 00:00:00', 0, 7200)"));
        modelos();
    }
    // The particle models of a case, written before the module opens.
    virtual void modelos() {}

    // A particle model row: key, state and the output settings of the
    // inventory (release step 60 s, end 3600 s, clouds every 600 s from 0,
    // concentrations every 1200 s from 600 s).
    void modelo(int mtlid, const QString& estado, const QString& titulo = QStringLiteral("modelo"), int mdhid = 5)
    {
        exec(QStringLiteral(
                 "INSERT INTO MODELOLAGRANGEANO (MTLID, ESTID, MALID, MDHID, MTLTITULO, MTLDIRETORIO, "
                 "MTLESTADOEXECUCAO, MTLINSTINICIALREGIAO, MTLINSTANTEFINALVELOCIDADE, "
                 "MTLPASSOTEMPOLANCAMENTO, MTLINTTEMPOIMPRNUVEM, MTLTEMPOINICIALNUVEM, "
                 "MTLINTERVALOTEMPOCONCENTRACAO, MTLTEMPOINICIALCONCENTRACAO, MTLCALCULACONCENTRACAO, "
                 "MTLTIPOVELOCIDADE, MTLTIPODISTPARTICULA) VALUES (%1, 1, 1, %2, '%3', 'ML%1', '%4', 0, 3600, 60, "
                 "600, 0, 1200, 600, '1', 1, 0)")
                 .arg(mtlid)
                 .arg(mdhid)
                 .arg(titulo, estado));
    }

    // Result files of a model folder at the given times: data files of no
    // particle (or point) yet, as a run stores them at its start.
    void resultados(const QString& pasta, const QString& prefixo, std::initializer_list<double> tempos)
    {
        const QString dir = base + QStringLiteral("Resultados/") + pasta + QLatin1Char('/');
        QDir().mkpath(dir);
        for (double t : tempos) {
            corvane::ClientDataSet ds;
            for (const char* c : {"POSICAOX", "POSICAOY"})
                ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
            ds.createDataSet();
            ds.saveToFile(dir + NomeArquivoResultado(prefixo, t));
        }
    }
    QString pasta(const QString& nome) const { return base + QStringLiteral("Resultados/") + nome; }

    // The window with the scripted run, shown (its record open).
    TfrmDriftan& abre()
    {
        janela = std::make_unique<TfrmDriftan>();
        janela->fabricaExecucao = [r = roteiro] { return std::make_unique<ExecucaoFalsa>(r); };
        janela->executaDialogoMalha = [this](TDialogoMalhaML& d) {
            if (malhaEscolhida < 0)
                return false;
            d.cmbMalha->setCurrentIndex(d.cmbMalha->findData(malhaEscolhida));
            return d.aoAceitar(malhaEscolhida);
        };
        janela->mostraMalhaML = [this](int malid, int) { malhasMostradas.push_back(malid); };
        janela->fechaMalha = [] {};
        janela->show();
        QApplication::processEvents();
        return *janela;
    }
    void TearDown() override
    {
        if (janela) {
            janela->close();
            janela.reset();
        }
        editortest::ProjetoComMalha::TearDown();
    }
    // A model row read back from the file.
    QVariant valor(const QString& sql) { return ValorSql(conn(), sql); }
    void envia(int numero, std::shared_ptr<void> bloco = {}, std::intptr_t w = 0, std::intptr_t l = 0)
    {
        corvane::sendMessage(janela.get(), numero, std::move(bloco), w, l);
    }

    std::shared_ptr<RoteiroExecucao> roteiro = std::make_shared<RoteiroExecucao>();
    std::unique_ptr<TfrmDriftan> janela;
    int malhaEscolhida = 1;
    std::vector<int> malhasMostradas;
    editortest::Caixas caixas;
};

} // namespace drifttest
